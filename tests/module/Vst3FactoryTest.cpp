/*
 * Loads the built VST3 bundle and checks its plug-in factory: the vendor information, the two
 * classes it lists through the basic, narrow and wide info calls, the bytes of their class IDs,
 * and that the component it creates names the second class as its controller.
 */
#include "Vst3Module.h"
#include "Vst3Text.h"

#include <pluginterfaces/base/funknown.h>
#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/ivstcomponent.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace Steinberg;

namespace
{
// One row per factory index. idText is the class ID as 32 upper-case hex digits.
struct ExpectedClass
{
    const char* category;
    const char* idText;
};

// The component first, then its edit controller; the class IDs are 'V' 'S', 'T' or 'E', the VST 2
// unique ID "Psfa" and the name in lower case, filled up with zeros.
const ExpectedClass expectedClasses[] = {
    { "Audio Module Class", "56535450736661736F7276616E650000" },
    { "Component Controller Class", "56534550736661736F7276616E650000" },
};

// Writes the 16 bytes in memory order, high nibble first, so byte 0x56 gives "56". Because it
// reads raw bytes, it shows the layout the factory hands out rather than any platform's GUID form.
std::string hexOf (const TUID id)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;

    for (int i = 0; i < 16; ++i)
    {
        const auto byte = (unsigned char) id[i];
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }

    return text;
}

class Vst3Factory : public ::testing::Test
{
protected:
    Vst3Module module { BUILT_VST3_BUNDLE };
    // Bound after module, which owns the factory.
    IPluginFactory& factory = module.getFactory();
};

TEST_F (Vst3Factory, NamesTheMakerAndDeclaresUnicodeStrings)
{
    PFactoryInfo info {};
    ASSERT_EQ (factory.getFactoryInfo (&info), kResultOk);

    EXPECT_STREQ (info.vendor, "BRELT-AUDIO");
    EXPECT_STREQ (info.url, EXPECTED_WEBSITE);
    EXPECT_STREQ (info.email, EXPECTED_EMAIL);
    // Compared both with the SDK's name and with its number, 16, so the flags must be the Unicode
    // flag alone.
    EXPECT_EQ (info.flags, PFactoryInfo::kUnicode);
    EXPECT_EQ (info.flags, 16);
}

TEST_F (Vst3Factory, AnnouncesTheComponentAndItsControllerInNarrowAndWideForms)
{
    // Each pointer is null if the factory does not answer the query for that interface.
    FUnknownPtr<IPluginFactory2> factory2 (&factory);
    FUnknownPtr<IPluginFactory3> factory3 (&factory);
    ASSERT_TRUE (factory2 != nullptr);
    ASSERT_TRUE (factory3 != nullptr);
    ASSERT_EQ (factory.countClasses(), 2);

    // Indexes 0 and 1 match the order of expectedClasses, component first.
    for (int32 i = 0; i < 2; ++i)
    {
        SCOPED_TRACE (expectedClasses[i].category);

        PClassInfo basic {};
        PClassInfo2 narrow {};
        PClassInfoW wide {};
        ASSERT_EQ (factory.getClassInfo (i, &basic), kResultOk);
        ASSERT_EQ (factory2->getClassInfo2 (i, &narrow), kResultOk);
        ASSERT_EQ (factory3->getClassInfoUnicode (i, &wide), kResultOk);

        EXPECT_STREQ (basic.category, expectedClasses[i].category);
        EXPECT_STREQ (basic.name, "Sorvane");
        // 0x7FFFFFFF is the largest int32 and is expected from all three info forms.
        EXPECT_EQ (basic.cardinality, 0x7FFFFFFF);

        EXPECT_STREQ (narrow.category, expectedClasses[i].category);
        EXPECT_STREQ (narrow.name, "Sorvane");
        EXPECT_EQ (narrow.cardinality, 0x7FFFFFFF);
        EXPECT_EQ (narrow.classFlags, 0u);
        EXPECT_STREQ (narrow.subCategories, "Fx");
        EXPECT_STREQ (narrow.vendor, "BRELT-AUDIO");
        EXPECT_STREQ (narrow.version, "1.2.1");
        EXPECT_STREQ (narrow.sdkVersion, "VST 3.8.0");

        EXPECT_STREQ (wide.category, expectedClasses[i].category);
        EXPECT_EQ (utf8FromVst3 (wide.name), "Sorvane");
        EXPECT_EQ (wide.cardinality, 0x7FFFFFFF);
        EXPECT_EQ (wide.classFlags, 0u);
        EXPECT_STREQ (wide.subCategories, "Fx");
        EXPECT_EQ (utf8FromVst3 (wide.vendor), "BRELT-AUDIO");
        EXPECT_EQ (utf8FromVst3 (wide.version), "1.2.1");
        EXPECT_EQ (utf8FromVst3 (wide.sdkVersion), "VST 3.8.0");

        // All three info calls must report the same 16 class ID bytes for each index.
        EXPECT_EQ (hexOf (basic.cid), hexOf (narrow.cid));
        EXPECT_EQ (hexOf (basic.cid), hexOf (wide.cid));
    }
}

// VST3 keeps class IDs in the Windows GUID layout on Windows only; elsewhere the 16 bytes that the
// factory hands out are the ID in the order of its text form.
TEST_F (Vst3Factory, ClassIdsAreFormedFromTheVst2Identity)
{
    for (int32 i = 0; i < 2; ++i)
    {
        SCOPED_TRACE (expectedClasses[i].category);
        PClassInfo info {};
        ASSERT_EQ (factory.getClassInfo (i, &info), kResultOk);

        char text[33] {};
        // Passes only if the SDK's text form and the raw byte order agree on the current platform.
        FUID::fromTUID (info.cid).toString (text);
        EXPECT_STREQ (text, expectedClasses[i].idText);
        EXPECT_EQ (hexOf (info.cid), expectedClasses[i].idText);

        // Fourteen letters and two zero bytes. The third byte is 'T' for the component at index 0
        // and 'E' for the controller at index 1.
        const char spelled[16] = { 'V', 'S', i == 0 ? 'T' : 'E', 'P', 's', 'f', 'a', 's', 'o', 'r', 'v', 'a', 'n', 'e', 0, 0 };
        EXPECT_EQ (std::memcmp (info.cid, spelled, 16), 0);
    }
}

TEST_F (Vst3Factory, MakesAComponentAndTheControllerItNames)
{
    PClassInfo componentInfo {};
    PClassInfo controllerInfo {};
    ASSERT_EQ (factory.getClassInfo (0, &componentInfo), kResultOk);
    ASSERT_EQ (factory.getClassInfo (1, &controllerInfo), kResultOk);

    Vst::IComponent* component = nullptr;
    // The pointer comes back holding a reference, which the release below gives up.
    ASSERT_EQ (factory.createInstance (componentInfo.cid, Vst::IComponent::iid, (void**) &component), kResultOk);
    ASSERT_NE (component, nullptr);

    TUID controllerId {};
    EXPECT_EQ (component->getControllerClassId (controllerId), kResultOk);
    EXPECT_EQ (hexOf (controllerId), hexOf (controllerInfo.cid));
    component->release();
}
} // namespace
