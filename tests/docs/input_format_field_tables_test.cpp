// The field tables of the input reference (docs/input-format.md) are the
// ones the reader's data-line tables give: the generator, run in its check
// mode on the tables the Python package carries (themselves checked against
// the reader by Format.PythonPackageCarriesTheReadersTables), finds nothing
// to change; and a table edited by hand is found.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace {

const std::string kSource = KORVA_SOURCE_DIR;

int Check(const std::string& doc) {
    const std::string command = "/usr/bin/python3 " + kSource +
                                "/scripts/update_input_format_tables.py --check --doc '" + doc + "' 2>/dev/null";
    return std::system(command.c_str());
}

std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Input_Format_Field_Tables, AreTheOnesTheReaderTablesGive) {
    EXPECT_EQ(Check(kSource + "/docs/input-format.md"), 0)
        << "run scripts/update_input_format_tables.py after a change to src/input/data_lines*.cpp";
}

TEST(Input_Format_Field_Tables, AHandEditIsFound) {
    std::string doc = Read(kSource + "/docs/input-format.md");
    const std::size_t at = doc.find("| undrained shear strength |");
    ASSERT_NE(at, std::string::npos);
    doc.replace(at, 27, "| undrained shear strength in kPa |");
    const std::filesystem::path copy = std::filesystem::temp_directory_path() /
                                       ("korva_input_format_" + std::to_string(::getpid()) + ".md");
    std::ofstream(copy, std::ios::binary) << doc;
    EXPECT_NE(Check(copy.string()), 0);
    std::filesystem::remove(copy);
}

}  // namespace
