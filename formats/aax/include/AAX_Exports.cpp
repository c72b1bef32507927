// The module's entry points. The plug-in compiles this file in, so that the module exports them
// whatever else it links; they hand over to the stand-in's library.

#include "AAX_CModule.h"
#include "AAX_Version.h"

#define AAX_EXPORT extern "C" __attribute__ ((visibility ("default")))

AAX_EXPORT AAX_Result ACFStartup() { return AAX_CModule::Startup(); }
AAX_EXPORT AAX_Result ACFShutdown() { return AAX_CModule::Shutdown(); }
AAX_EXPORT AAX_Result ACFCanUnloadNow() { return AAX_CModule::CanUnloadNow(); }

AAX_EXPORT AAX_Result ACFGetSDKVersion (uint64_t* version)
{
    if (version == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    *version = AAX_SDK_VERSION_VALUE;
    return AAX_SUCCESS;
}

AAX_EXPORT AAX_Result ACFRegisterPlugin (const AAX_IPackageDefinition** package) { return AAX_CModule::RegisterPlugin (package); }

AAX_EXPORT AAX_Result ACFRegisterComponent (int32_t effectIndex, const AAX_IEffectDefinition** effect)
{
    return AAX_CModule::RegisterComponent (effectIndex, effect);
}

AAX_EXPORT AAX_Result ACFGetClassFactory (const char* effectID, const AAX_IEffectFactory** factory)
{
    return AAX_CModule::GetClassFactory (effectID, factory);
}

#undef AAX_EXPORT
