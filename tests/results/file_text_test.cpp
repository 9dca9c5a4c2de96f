// A file's text is the same whether the reader maps the file (a large one)
// or reads it (an ordinary one, a pipe): the results of a run must not
// depend on the size of its files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "results/reading/file_text.h"
#include "scratch_outputs.h"

namespace {

namespace fs = std::filesystem;

// A scratch folder, removed with whatever the test left in it.
struct Scratch_Folder {
    fs::path dir = korva_test::Scratch_Folder("korva-file-text");
    ~Scratch_Folder() {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }
};

std::string Text_Of_Size(std::size_t size) {
    std::string text;
    text.reserve(size);
    // Lines that differ, so that a page read twice or skipped shows.
    for (std::size_t line = 1; text.size() < size; ++line) text += "line " + std::to_string(line) + " of the file\n";
    text.resize(size);
    return text;
}

TEST(File_Text, ReadsEveryByteOfSmallAndLargeFilesAlike) {
    Scratch_Folder scratch;
    ASSERT_FALSE(scratch.dir.empty());
    // Sizes below, at and above the size from which a file is mapped, and
    // one that ends inside a page.
    for (const std::size_t size :
         {std::size_t{1}, std::size_t{4097}, std::size_t{130000}, std::size_t{8} << 20, (std::size_t{9} << 20) + 123}) {
        const std::string text = Text_Of_Size(size);
        const fs::path path = scratch.dir / ("f" + std::to_string(size));
        {
            std::ofstream out(path, std::ios::binary);
            out << text;
            ASSERT_TRUE(out.good());
        }
        korva_results::File_Text file;
        ASSERT_TRUE(korva_results::Read_File_Text(path.string(), file)) << size;
        EXPECT_EQ(file.text.size(), size);
        EXPECT_TRUE(file.text == text) << "size " << size;
    }
}

TEST(File_Text, ReadsAnEmptyFileAsEmptyAndRefusesAFolderOrNoFile) {
    Scratch_Folder scratch;
    ASSERT_FALSE(scratch.dir.empty());
    const fs::path empty = scratch.dir / "empty";
    std::ofstream(empty).close();
    korva_results::File_Text file;
    ASSERT_TRUE(korva_results::Read_File_Text(empty.string(), file));
    EXPECT_TRUE(file.text.empty());
    korva_results::File_Text folder;
    EXPECT_FALSE(korva_results::Read_File_Text(scratch.dir.string(), folder));
    korva_results::File_Text none;
    EXPECT_FALSE(korva_results::Read_File_Text((scratch.dir / "none").string(), none));
}

}  // namespace
