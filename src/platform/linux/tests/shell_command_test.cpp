/*
 * Checks the translation between JSON text and the shell's typed values, in both directions.
 * Operation names and argument objects go in and come out as enum values, zoom factors or dialog
 * options; chosen paths go the other way and become a JSON result. Refused input has to come back
 * as an error value, in the tested cases with a message that names the command or the argument.
 * The functions are called directly with literals, so no window or dialog is needed.
 */
#include "protocol/shell_command.h"

#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

namespace quillet::platform {
namespace {

// The two functions answer different questions. A name is a shell command by its "shell." prefix
// alone, so "shell.exec" counts as one although no operation has that name. Operation names must
// match in full and in letter case.
TEST(ShellOpNamed, KnowsExactlyTheShellOperations) {
    EXPECT_EQ(shell_op_named("shell.minimize"), ShellOp::Minimize);
    EXPECT_EQ(shell_op_named("shell.start_drag"), ShellOp::StartDrag);
    EXPECT_EQ(shell_op_named("shell.ready"), ShellOp::Ready);
    EXPECT_EQ(shell_op_named("shell.Minimize"), std::nullopt);
    EXPECT_EQ(shell_op_named("shell.exec"), std::nullopt);
    EXPECT_EQ(shell_op_named("minimize"), std::nullopt);
    EXPECT_TRUE(is_shell_command("shell.exec"));
    EXPECT_FALSE(is_shell_command("read_file"));
    EXPECT_FALSE(is_shell_command("shell"));
}

TEST(ZoomFactorFromArgs, AcceptsPositiveFiniteFactorsUpToTen) {
    struct Case {
        const char* args;
        std::optional<double> factor;
    };
    // Ten itself is accepted and zero is not. A number inside a string is not converted, and a
    // missing factor gets no default.
    const Case cases[] = {
        {R"({"factor":1})", 1.0},
        {R"({"factor":1.25})", 1.25},
        {R"({"factor":10})", 10.0},
        {R"({"factor":0})", std::nullopt},
        {R"({"factor":-1})", std::nullopt},
        {R"({"factor":10.5})", std::nullopt},
        {R"({"factor":"1.5"})", std::nullopt},
        {R"({"factor":null})", std::nullopt},
        {R"({})", std::nullopt},
        {R"([1])", std::nullopt},
        {R"(not json)", std::nullopt},
    };
    for (const auto& c : cases) {
        auto factor = zoom_factor_from_args("shell.set_zoom", c.args);
        // This has to stop the test on a mismatch, because the branches below read either the
        // value or the error, and only one of them exists.
        ASSERT_EQ(factor.ok(), c.factor.has_value()) << c.args;
        if (c.factor) {
            EXPECT_DOUBLE_EQ(factor.value(), *c.factor);
        } else {
            EXPECT_NE(factor.error().message.find("shell.set_zoom"), std::string::npos);
        }
    }
}

TEST(OpenDialogOptions, ReadsEveryOptionAndDefaultsTheAbsentOnes) {
    auto options = open_dialog_options(
        "shell.open_dialog",
        R"({"multiple":true,"directory":false,"filters":[{"name":"Images","extensions":["png","jpg"]}],"defaultPath":"/home/u/a.pdf"})");
    ASSERT_TRUE(options.ok());
    EXPECT_TRUE(options.value().multiple);
    EXPECT_FALSE(options.value().directory);
    // An assertion rather than an expectation, since the next lines index the first filter.
    ASSERT_EQ(options.value().filters.size(), 1u);
    EXPECT_EQ(options.value().filters[0].name, "Images");
    EXPECT_EQ(options.value().filters[0].extensions, (std::vector<std::string>{"png", "jpg"}));
    EXPECT_EQ(options.value().default_path, "/home/u/a.pdf");

    // An explicit null counts the same as a key that is absent, so both texts must give the same
    // defaults.
    for (const char* empty : {"{}", R"({"multiple":null,"filters":null,"defaultPath":null})"}) {
        auto defaults = open_dialog_options("shell.open_dialog", empty);
        ASSERT_TRUE(defaults.ok()) << empty;
        EXPECT_FALSE(defaults.value().multiple);
        EXPECT_FALSE(defaults.value().directory);
        EXPECT_TRUE(defaults.value().filters.empty());
        EXPECT_FALSE(defaults.value().default_path.has_value());
    }
}

TEST(OpenDialogOptions, WrongTypesAreRefusedNamingTheArgument) {
    struct Case {
        const char* args;
        const char* argument;
    };
    // A fault deep inside a filter is reported under the top-level key: extensions of [1] names
    // "filters", not "extensions". When the whole text is valid JSON but no object, the name given
    // is "args".
    const Case cases[] = {
        {R"({"multiple":"yes"})", "multiple"},
        {R"({"directory":1})", "directory"},
        {R"({"filters":{"name":"PDF"}})", "filters"},
        {R"({"filters":[{"name":"PDF"}]})", "filters"},
        {R"({"filters":[{"name":"PDF","extensions":"pdf"}]})", "filters"},
        {R"({"filters":[{"name":"PDF","extensions":[1]}]})", "filters"},
        {R"({"defaultPath":3})", "defaultPath"},
        {R"("text")", "args"},
    };
    for (const auto& c : cases) {
        auto options = open_dialog_options("shell.open_dialog", c.args);
        ASSERT_FALSE(options.ok()) << c.args;
        EXPECT_EQ(options.error().message,
                  std::string("Invalid argument `") + c.argument + "` for command shell.open_dialog.");
    }
}

TEST(SaveDialogOptions, ReadsFiltersAndProposedName) {
    auto options = save_dialog_options("shell.save_dialog",
                                       R"({"defaultPath":"report.pdf","filters":[{"name":"DOCX","extensions":["docx"]}]})");
    ASSERT_TRUE(options.ok());
    EXPECT_EQ(options.value().default_path, "report.pdf");
    ASSERT_EQ(options.value().filters.size(), 1u);
    EXPECT_EQ(options.value().filters[0].name, "DOCX");
    // A default path of the wrong type refuses the whole request; it is not treated as absent.
    EXPECT_FALSE(save_dialog_options("shell.save_dialog", R"({"defaultPath":false})").ok());
}

// Each letter becomes a bracket pair, lower case first, so "pdf" also matches a file ending in
// .PDF or .Pdf. Digits have no case and stay bare. A star goes inside brackets, where a glob reads
// it as a plain character and not as a wildcard.
TEST(ExtensionGlob, MatchesAnyLetterCase) {
    EXPECT_EQ(extension_glob("pdf"), "*.[pP][dD][fF]");
    EXPECT_EQ(extension_glob("JPG"), "*.[jJ][pP][gG]");
    EXPECT_EQ(extension_glob("7z"), "*.7[zZ]");
    EXPECT_EQ(extension_glob("a*"), "*.[aA][*]");
}

// The flag, not the number of paths, picks the shape: one path with the flag set is still a list.
// An empty choice is null either way, never an empty list.
TEST(DialogResultJson, NullListOrSinglePath) {
    EXPECT_EQ(dialog_result_json({}, false), "null");
    EXPECT_EQ(dialog_result_json({}, true), "null");
    EXPECT_EQ(dialog_result_json({"/a b/\"q\".pdf"}, false), R"("/a b/\"q\".pdf")");
    EXPECT_EQ(dialog_result_json({"/a.pdf"}, true), R"(["/a.pdf"])");
    EXPECT_EQ(dialog_result_json({"/a.pdf", "/b.pdf"}, true), R"(["/a.pdf","/b.pdf"])");
}

// A chosen file whose name is not UTF-8 comes back in the path text form (valid JSON that
// the host decodes to the same bytes), and a proposed path in that form reaches the dialog
// as the real bytes.
TEST(DialogPaths, NamesThatAreNotUtf8TravelLosslessly) {
    EXPECT_EQ(dialog_result_json({"/caf\xe9.pdf"}, false), R"("/caf\u0000e9.pdf")");
    EXPECT_EQ(nlohmann::json::parse(dialog_result_json({"/caf\xe9.pdf", "/b\xc3\xa9.pdf"}, true)),
              nlohmann::json::parse(R"(["/caf\u0000e9.pdf","/b\u00e9.pdf"])"));

    // The reverse direction: the NUL and the digits c4 collapse into the single byte 0xC4, and the
    // "rger" after them stays text.
    auto open = open_dialog_options("shell.open_dialog", R"({"defaultPath":"/srv/Archiv \u0000c4rger/a.pdf"})");
    ASSERT_TRUE(open.ok());
    EXPECT_EQ(open.value().default_path, "/srv/Archiv \xC4rger/a.pdf");
    auto save = save_dialog_options("shell.save_dialog", R"({"defaultPath":"R\u0000e9sum\u0000e9.pdf"})");
    ASSERT_TRUE(save.ok());
    EXPECT_EQ(save.value().default_path, "R\xE9sum\xE9.pdf");
    // A NUL that is no escape would cut the path short at the system call.
    EXPECT_FALSE(save_dialog_options("shell.save_dialog", R"({"defaultPath":"a.pdf\u0000/x"})").ok());
}

}  // namespace
}  // namespace quillet::platform
