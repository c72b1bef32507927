#pragma once

#include "AAX_ACF.h"

class AAX_ICollection;

// Implemented by the plug-in: describes its effects into the collection.
AAX_Result GetEffectDescriptions (AAX_ICollection* collection);

// The module's side of the entry points. The description is asked of the plug-in once, on the first
// registration after ACFStartup, and kept until ACFShutdown. Objects made for hosts are counted, so
// that ACFCanUnloadNow can tell whether any is left.
namespace AAX_CModule
{
AAX_Result Startup();
AAX_Result Shutdown();
AAX_Result CanUnloadNow();
AAX_Result RegisterPlugin (const AAX_IPackageDefinition** package);
AAX_Result RegisterComponent (int32_t effectIndex, const AAX_IEffectDefinition** effect);
AAX_Result GetClassFactory (const char* effectID, const AAX_IEffectFactory** factory);

void ObjectMade();
void ObjectDeleted();
} // namespace AAX_CModule
