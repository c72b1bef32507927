/*
 * Records an effect's names, categories, resources, meters, procedure pointers and components as
 * the plug-in describes it. The host then reads these back. CreateEffectParameters and
 * CreateEffectGUI look up the creation procedures that were registered with AddProcPtr and call
 * them. Components must come from this descriptor's own NewComponentDescriptor and must be
 * complete before AddComponent takes them.
 */
#include "AAX_CEffectDescriptor.h"

#include "AAX_CEffectParameters.h"
#include "AAX_IEffectGUI.h"

#include <algorithm>

AAX_Result AAX_CEffectDescriptor::AddName (const char* name)
{
    if (name == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    // Names are kept in call order, and duplicates are kept too.
    names.emplace_back (name);
    return AAX_SUCCESS;
}

// Categories are bits; an effect may name several.
AAX_Result AAX_CEffectDescriptor::AddCategory (uint32_t newCategory)
{
    // For example, adding 0x1 and then 0x4 gives 0x5; adding 0x1 again leaves 0x5 unchanged.
    category |= newCategory;
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectDescriptor::AddResourceInfo (AAX_EResourceType type, const char* info)
{
    if (info == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    // A second call for the same type replaces the earlier text.
    resources[type] = info;
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectDescriptor::AddMeterDescription (AAX_CTypeID, const char* name, AAX_IPropertyMap*)
{
    if (name == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    // Only the count is kept; the meter's ID, name and properties are not stored.
    ++meters;
    return AAX_SUCCESS;
}

AAX_Result AAX_CEffectDescriptor::AddProcPtr (void* proc, AAX_CProcPtrID procID)
{
    if (proc == nullptr || procID == nullptr)
        return AAX_ERROR_NULL_OBJECT;

    // The key is copied into a std::string, so IDs match by text rather than by pointer. A later
    // call with the same ID replaces the procedure.
    procs[procID] = proc;
    return AAX_SUCCESS;
}

AAX_IPropertyMap* AAX_CEffectDescriptor::NewPropertyMap()
{
    propertyMaps.push_back (std::make_unique<AAX_CPropertyMap>());
    return propertyMaps.back().get();
}

AAX_IComponentDescriptor* AAX_CEffectDescriptor::NewComponentDescriptor()
{
    descriptors.push_back (std::make_unique<AAX_CComponentDescriptor>());
    return descriptors.back().get();
}

AAX_Result AAX_CEffectDescriptor::AddComponent (AAX_IComponentDescriptor* component)
{
    // Only components made by this descriptor's NewComponentDescriptor are accepted.
    const auto made =
        std::find_if (descriptors.begin(), descriptors.end(), [component] (const auto& d) { return d.get() == component; });

    if (made == descriptors.end())
        return AAX_ERROR_INVALID_ARGUMENT;

    // A component with a gap in its field indices, or with no processing function, is refused
    // here.
    if (! (*made)->IsComplete())
        return AAX_ERROR_INVALID_FIELD_INDEX;

    components.push_back (made->get());
    return AAX_SUCCESS;
}

// Empty until the collection's AddEffect calls SetEffectID.
const char* AAX_CEffectDescriptor::GetEffectID() const { return id.c_str(); }
int32_t AAX_CEffectDescriptor::GetNumNames() const { return (int32_t) names.size(); }
const char* AAX_CEffectDescriptor::GetName (int32_t index) const { return names.at ((size_t) index).c_str(); }
uint32_t AAX_CEffectDescriptor::GetCategory() const { return category; }
int32_t AAX_CEffectDescriptor::GetNumMeters() const { return meters; }

const char* AAX_CEffectDescriptor::GetResourceInfo (AAX_EResourceType type) const
{
    const auto found = resources.find (type);
    // Returns nullptr when no info was given for this type.
    return found != resources.end() ? found->second.c_str() : nullptr;
}

void* AAX_CEffectDescriptor::findProc (AAX_CProcPtrID procID) const
{
    // A null ID is treated as not found instead of being converted to a string.
    const auto found = procID != nullptr ? procs.find (procID) : procs.end();
    return found != procs.end() ? found->second : nullptr;
}

bool AAX_CEffectDescriptor::HasProcPtr (AAX_CProcPtrID procID) const { return findProc (procID) != nullptr; }

int32_t AAX_CEffectDescriptor::GetNumComponents() const { return (int32_t) components.size(); }

const AAX_IComponentDefinition& AAX_CEffectDescriptor::GetComponent (int32_t index) const
{
    return *components.at ((size_t) index);
}

AAX_IEffectParameters* AAX_CEffectDescriptor::CreateEffectParameters() const
{
    // The pointer stored under this ID is cast to the creation function type. If none was
    // registered, nullptr is returned and nothing is called.
    const auto create = reinterpret_cast<AAX_CCreateEffectParametersProc> (findProc (kAAX_ProcPtrID_Create_EffectParameters));
    return create != nullptr ? create() : nullptr;
}

AAX_IEffectGUI* AAX_CEffectDescriptor::CreateEffectGUI() const
{
    const auto create = reinterpret_cast<AAX_CCreateEffectGUIProc> (findProc (kAAX_ProcPtrID_Create_EffectGUI));
    return create != nullptr ? create() : nullptr;
}
