/*
 * Keeps a list of packets, each tying a parameter identifier to a controller field with a dirty
 * flag, and posts the current float value of each dirty packet to the controller. Initialize must
 * come first, since Dispatch answers not-initialized until both the controller and the parameter
 * manager are set. SetDirty marks packets for the next Dispatch, which clears each flag only after
 * a successful post.
 */
#include "AAX_CPacketDispatcher.h"

#include "AAX_CParameterManager.h"
#include "AAX_IController.h"

void AAX_CPacketDispatcher::Initialize (AAX_IController* newController, AAX_CParameterManager* parameters)
{
    controller = newController;
    parameterManager = parameters;
}

AAX_Result AAX_CPacketDispatcher::RegisterPacket (AAX_CParamID parameter, AAX_CFieldIndex field)
{
    if (parameter == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    // New packets start dirty, so the first Dispatch sends each one; duplicates are not checked,
    // and each duplicate posts separately.
    packets.push_back ({ parameter, field, true });
    return AAX_SUCCESS;
}

void AAX_CPacketDispatcher::RemoveAllPackets() { packets.clear(); }

void AAX_CPacketDispatcher::SetDirty (AAX_CParamID parameter)
{
    for (auto& packet : packets)
        if (parameter != nullptr && packet.parameter == parameter)
            packet.dirty = true;
}

AAX_Result AAX_CPacketDispatcher::Dispatch()
{
    if (controller == nullptr || parameterManager == nullptr)
        return AAX_ERROR_NOT_INITIALIZED;

    for (auto& packet : packets)
    {
        float value = 0.0f;
        const auto* parameter = parameterManager->GetParameterByID (packet.parameter.c_str());

        if (packet.dirty && parameter != nullptr && parameter->GetValueAsFloat (&value))
        {
            // The first failed post ends the pass: that packet and every later one keep their
            // flags, so the next Dispatch retries them.
            if (const auto result = controller->PostPacket (packet.field, &value, sizeof (value)); result != AAX_SUCCESS)
                return result;

            packet.dirty = false;
        }
    }

    return AAX_SUCCESS;
}
