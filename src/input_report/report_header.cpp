/*
 * Writes the head of the report: the program banner and the list of files used, which goes to the
 * runtime message file as well. Print_Report_Header builds a table of four files with their labels
 * and hands it to the wide or the narrow writer, as the option for narrow reports says. The path
 * shown comes from the input file alone, while each of the four names is split and put together
 * again on its own. The narrow writer sends long names through Write_Wrapped_Text to keep report
 * lines within 80 columns.
 */
#include <string>

#include "common/fortran_format.h"
#include "output/report_writers.h"
#include "records/run_records.h"
#include "records/input_records.h"
#include "input_report/file_name_parts.h"
#include "input_report/report.h"
#include "input_report/report_pieces.h"

namespace korva {

namespace {

// Built on first use: nothing of the engine runs at process start.
const std::string& Equals80() {
    static const std::string equals(80, '=');
    return equals;
}

// Points at a name kept elsewhere and does not own it, so the string must outlive the entry. Two
// labels are kept because their trailing blanks can differ between the report and the runtime
// file.
struct File_Block_Entry {
    const std::string* name;
    const char* report_label;
    const char* runtime_label;
};

void Write_Wide_File_Block(const File_Name_Parts& input, const File_Block_Entry (&files)[4]) {
    Print_Section_Heading("Files Used for Analysis");
    Write_Report_Line("Path to file locations:");
    Write_Report_Line(input.Directory);
    for (const File_Block_Entry& file : files) {
        End_Report_Line();
        Write_Report_Line(file.report_label);
        Write_Report_Line(Full_File_Name(Split_File_Name(*file.name)));
    }
    Write_Empty_Lines(2);

    Write_Runtime_Line("File Path and Names Used for Analysis:");
    Write_Runtime_Line("");
    Write_Runtime_Line("Path to file locations:       ");
    // The runtime file shows the drive before the directory, whereas the report above gives the
    // directory alone.
    Write_Runtime_Line(input.Drive + input.Directory);
    for (const File_Block_Entry& file : files) {
        Write_Runtime_Line("");
        Write_Runtime_Line(file.runtime_label);
        Write_Runtime_Line(Full_File_Name(Split_File_Name(*file.name)));
    }
    Write_Runtime_Line("");
    Write_Runtime_Line("");
}

// Differs from the wide form in wrapping the directory and file names for the report. Runtime
// lines are not wrapped here either.
void Write_Narrow_File_Block(const File_Name_Parts& input, const File_Block_Entry (&files)[4]) {
    Print_Section_Heading("Files Used for Analysis");
    Write_Runtime_Line("File Path and Names Used for Analysis:");
    Write_Report_Line("Path to file locations on this computer:");
    Write_Wrapped_Text(input.Directory);
    End_Report_Line();
    for (int i = 0; i < 4; ++i) {
        Write_Report_Line(files[i].report_label);
        Write_Wrapped_Text(Full_File_Name(Split_File_Name(*files[i].name)));
        // An empty line separates the files but does not follow the last one.
        if (i < 3) End_Report_Line();
    }

    Write_Runtime_Line("");
    Write_Runtime_Line("Path to file locations on this computer:       ");
    Write_Runtime_Line(input.Drive + input.Directory);
    for (const File_Block_Entry& file : files) {
        Write_Runtime_Line("");
        Write_Runtime_Line(file.runtime_label);
        Write_Runtime_Line(Full_File_Name(Split_File_Name(*file.name)));
    }
    Write_Runtime_Line("");
    Write_Runtime_Line("");
}

}  // namespace

// Breaks a text into lines of at most 80 characters, working on a fixed field of 256: three full
// pieces and a last one of 16, as 3 * 80 + 16 = 256. A path of 100 characters gives two lines, one
// with the first 80 and one with the other 20. Text beyond 256 characters is not printed.
void Write_Wrapped_Text(const std::string& text) {
    // The fixed length keeps each substr start below inside the string, even for a short or empty
    // text.
    const std::string field = Fixed_Text(Trim_Right(text), 256);
    Write_Report_Line(field.substr(0, 80));
    for (int piece = 1; piece <= 3; ++piece) {
        const std::size_t start = static_cast<std::size_t>(piece) * 80;
        std::string part = field.substr(start, piece < 3 ? 80 : 16);
        // Blank pieces are passed over, not taken as the end, so text after a long run of blanks
        // is still printed. The first line is written in any case.
        if (Trim_Right(part).empty()) continue;
        Write_Report_Line(piece < 3 ? part : Trim_Right(part));
    }
}

void Print_Report_Header() {
    Write_Report_Line(Equals80());
    End_Report_Line();
    const std::string version = Trim_Right(names_file_data.VersionText);
    // Centers the line on 80 columns; 27 is the length of the fixed words before the version. A
    // version text of 9 characters gives 41 - 36 / 2 = 23, so 22 blanks stand before the 36
    // characters and 22 columns remain after them.
    const int column = 41 - (27 + static_cast<int>(version.size())) / 2;
    Write_Report_Line(Blanks(column - 1) + "Korva for Windows, Version " + version);
    End_Report_Line();
    Write_Report_Line(Blanks(17) + "Analysis of Individual Piles and Drilled Shafts");
    Write_Report_Line(Blanks(16) + "Subjected to Lateral Loading Using the p-y Method");
    End_Report_Line();
    Write_Report_Line(Equals80());
    End_Report_Line();

    const File_Name_Parts input = Split_File_Name(names_file_data.InputFileName);
    if (option_flags.PrintNarrowReport) {
        const File_Block_Entry files[4] = {{&names_file_data.InputFileName,
                                            "Name of the input data file:      ", "Name of the input data file:      "},
                                           {&names_file_data.ReportFileName,
                                            "Name of the output report file:   ", "Name of the output report file:  "},
                                           {&names_file_data.PlotFileName,
                                            "Name of the plot output file:     ", "Name of the plot output file:     "},
                                           {&names_file_data.RuntimeFileName, "Name of the runtime message file: ",
                                            "Name of the runtime message file: "}};
        Write_Narrow_File_Block(input, files);
    } else {
        const File_Block_Entry files[4] = {
            {&names_file_data.InputFileName, "Name of input data file:      ", "Name of input data file:      "},
            {&names_file_data.ReportFileName, "Name of output report file:   ", "Name of output report file:  "},
            {&names_file_data.PlotFileName, "Name of plot output file:     ", "Name of plot output file:     "},
            {&names_file_data.RuntimeFileName, "Name of runtime message file: ", "Name of runtime message file: "}};
        Write_Wide_File_Block(input, files);
    }
}

}  // namespace korva
