// The function settings of row 60 both ways: every option reads as one of
// its entries (or none, where that is its rule); writing back what was read
// changes nothing unless the stored value matched no entry; writing any
// entry changes that option's bits alone and reads back as that entry; no
// write touches 967, 968 or 972..975; every entry has a text in every
// language.
#include "fuzz_target.h"

#include "settings/function_settings.h"
#include "settings/setting_texts.h"

using namespace rp16;

namespace {

int Mask(const OptionLayout& option)
{
    return ((1 << option.bits) - 1) << option.shift;
}

// Every byte but the option's own bits is as before.
void RequireOnlyItsBits(const MemoryImage& before, const MemoryImage& after, const OptionLayout& option)
{
    MemoryImage expected = before;
    const int mask = Mask(option);
    expected[option.offset] = std::uint8_t((before[option.offset] & ~mask) | (after[option.offset] & mask));
    FUZZ_REQUIRE(after == expected, QStringLiteral("option %1 changed other bits").arg(option.id));
}

void RequireTextsExist()
{
    static bool checked = false;
    if (checked)
        return;
    checked = true;
    for (const OptionLayout& option : FunctionOptions()) {
        // Every translation has each of these texts (test_texts checks the
        // translation files).
        const QStringList texts = OptionEntryTexts(option.id);
        FUZZ_REQUIRE(texts.size() == option.entryCount, QString::number(option.id));
        for (const QString& text : texts)
            FUZZ_REQUIRE(!text.isEmpty(), QString::number(option.id));
        FUZZ_REQUIRE(OptionEntryText(option.id, NoEntry).isEmpty(), QString::number(option.id));
        FUZZ_REQUIRE(FindOption(option.id) == &option, QString::number(option.id));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    RequireTextsExist();
    fuzz::FuzzInput input(data, size);
    MemoryImage image;
    image.bytes.fill(0xFF);
    for (int offset = FunctionSettingsOffset; offset < FunctionSettingsOffset + ImageRowSize; ++offset)
        image[offset] = input.Byte();

    // Read and write back, as the dialog does when it closes untouched.
    for (const OptionLayout& option : FunctionOptions()) {
        const int entry = ReadOptionEntry(image, option);
        const bool matched = entry >= 0 && entry < option.entryCount
                             && StoredValueForEntry(option, entry) == ((image[option.offset] & Mask(option)) >> option.shift);
        FUZZ_REQUIRE(matched || entry == option.unmatchedEntry, QString::number(option.id));
        MemoryImage written = image;
        WriteOptionEntry(written, option, entry);
        if (matched)
            FUZZ_REQUIRE(written == image, QString::number(option.id));
        RequireOnlyItsBits(image, written, option);
    }

    // A run of writes of any entries, as choices in the dialog.
    while (!input.Empty()) {
        const auto options = FunctionOptions();
        const OptionLayout& option = options[std::size_t(input.Below(int(options.size())))];
        const int entry = input.Below(option.entryCount + 2) - 1;  // NoEntry and one past the end too
        const MemoryImage before = image;
        WriteOptionEntry(image, option, entry);
        RequireOnlyItsBits(before, image, option);
        const int expected = entry >= 0 && entry < option.entryCount ? entry : 0;
        FUZZ_REQUIRE(ReadOptionEntry(image, option) == expected,
                     QStringLiteral("option %1 entry %2 read back as %3").arg(option.id).arg(entry).arg(ReadOptionEntry(image, option)));
        for (int untouched : {967, 968, 972, 973, 974, 975})
            FUZZ_REQUIRE(image[untouched] == before[untouched], QString::number(untouched));
    }
    return 0;
}
