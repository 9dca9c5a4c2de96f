#include "run/names_file.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "common/fortran_format.h"
#include "common/text_file.h"
#include "output/errors.h"
#include "records/run_records.h"
#include "run/run_steps.h"

namespace korva {

namespace {

constexpr int kNameLength = 256;

void Raise(Msg id) {
    Write_Standard_Error(id);
    Report_Message_Error(id);
}

// A name is one text field of 256 characters; trailing blanks are no part of
// it. A longer name is refused rather than cut: the cut name is another file,
// which the run would overwrite. A NUL byte or other control character cannot
// stand in a file name, so such a line counts as unreadable.
bool Parse_Name(const std::string& line, std::string& name) {
    for (unsigned char c : line)
        if (c < 0x20 && c != '\t') return false;
    name = Trim_Right(line);
    return name.size() <= static_cast<std::size_t>(kNameLength);
}

}  // namespace

bool Is_Run_Identity(const std::string& text) {
    if (text.empty() || text.size() > kLongestRunIdentity) return false;
    for (unsigned char c : text)
        if (!std::isalnum(c) && c != '-') return false;
    return true;
}

bool Read_Names_File() {
    // Each call starts with no file names: a short names file is its own
    // error, not a quiet reuse of the names of an earlier call, whose outputs
    // this run would then overwrite.
    for (std::string* name : {&names_file_data.InputFileName, &names_file_data.ReportFileName,
                              &names_file_data.PlotFileName, &names_file_data.RuntimeFileName})
        name->clear();
    names_file_data.RunIdentity.clear();
    Text_File names;
    if (!Open_For_Reading(names, kNamesFileName)) {
        Raise(Msg::names_file_unreadable);
        return false;
    }
    static constexpr Msg kUnreadable[4] = {Msg::input_name_unreadable, Msg::report_name_unreadable,
                                           Msg::plot_name_unreadable, Msg::runtime_name_unreadable};
    std::string* const targets[4] = {&names_file_data.InputFileName, &names_file_data.ReportFileName,
                                     &names_file_data.PlotFileName, &names_file_data.RuntimeFileName};
    for (int k = 0; k < 4; ++k) {
        std::string line;
        // The end of the file is not an error here: the names not read stay
        // blank, and the first blank name is reported below.
        if (!Read_Line(names, line)) {
            if (std::ferror(names.handle)) {
                Close(names);
                Raise(kUnreadable[k]);
                return false;
            }
            break;
        }
        std::string name;
        if (!Parse_Name(line, name)) {
            Close(names);
            Raise(kUnreadable[k]);
            return false;
        }
        *targets[k] = name;
    }
    // A fifth line, when the host gives one, is the identity the run's outputs
    // close with, so that the host can tell its own run's files from an
    // earlier run's. One that is not a plain word is not taken.
    std::string identity;
    if (Read_Line(names, identity) && Is_Run_Identity(Trim(identity))) names_file_data.RunIdentity = Trim(identity);
    Close(names);

    static constexpr Msg kBlank[4] = {Msg::input_name_blank, Msg::report_name_blank, Msg::plot_name_blank,
                                      Msg::runtime_name_blank};
    for (int k = 0; k < 4; ++k) {
        if (Trim(*targets[k]).empty()) {
            Raise(kBlank[k]);
            return false;
        }
    }
    return true;
}

}  // namespace korva
