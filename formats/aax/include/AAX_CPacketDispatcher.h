#pragma once

#include "AAX.h"

#include <string>
#include <vector>

class AAX_CParameterManager;
class AAX_IController;

// Sends parameter values to the algorithm: a parameter registered for a field of the algorithm's
// context is posted there as a packet whenever it has changed since the last dispatch, and once at
// the start. The packet carries the parameter's real value as a float.
class AAX_CPacketDispatcher
{
public:
    void Initialize (AAX_IController* controller, AAX_CParameterManager* parameters);

    AAX_Result RegisterPacket (AAX_CParamID parameter, AAX_CFieldIndex field);
    void RemoveAllPackets();

    void SetDirty (AAX_CParamID parameter);
    AAX_Result Dispatch();

private:
    struct Packet
    {
        std::string parameter;
        AAX_CFieldIndex field;
        bool dirty;
    };

    AAX_IController* controller = nullptr;
    AAX_CParameterManager* parameterManager = nullptr;
    std::vector<Packet> packets;
};
