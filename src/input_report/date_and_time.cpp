/*
 * Prints the date and time section of the report. The stamp comes either from the shared record,
 * when that is marked as fixed, or from the system clock in local time, and is then formatted into
 * a single line.
 */
#include <ctime>
#include <string>

#include "common/fortran_format.h"
#include "output/report_writers.h"
#include "input_report/report.h"
#include "input_report/report_pieces.h"
#include "records/report_records.h"

namespace korva {

namespace {

const char* const kMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};

Analysis_Date_Time Current_Date_Time() {
    // A fixed stamp is returned as stored, with no range check, so the same values print on every
    // run.
    if (analysis_date_time.b_FixedDateTime) return analysis_date_time;
    Analysis_Date_Time now;
    const std::time_t seconds = std::time(nullptr);
    std::tm local{};
    // If the conversion fails, now keeps the values it was constructed with.
    if (localtime_r(&seconds, &local) != nullptr) {
        // The C library counts years from 1900 and months from 0, so 100 and 0 become 2000 and 1.
        now.Year = local.tm_year + 1900;
        now.Month = local.tm_mon + 1;
        now.Day = local.tm_mday;
        now.Hour = local.tm_hour;
        now.Minute = local.tm_min;
        now.Second = local.tm_sec;
    }
    return now;
}

// Replaces a leading blank by a zero: 7 is formatted as " 7" and becomes "07".
std::string Two_Digits(int value) {
    const std::string digits = Format_I(value, 2);
    return digits[0] == ' ' ? "0" + digits.substr(1) : digits;
}

}  // namespace

void Print_Date_And_Time() {
    const Analysis_Date_Time now = Current_Date_Time();
    // Keeps the index into kMonthNames within 0 to 11; a month of 0 or 13 prints as January.
    const int month = now.Month < 1 || now.Month > 12 ? 1 : now.Month;
    Print_Section_Heading("Date and Time of Analysis");
    Write_Report_Text(Blanks(15) + "Date:  " + kMonthNames[month - 1] + " " + Format_I0(now.Day) + ", " +
                      Format_I(now.Year, 4));
    Tab_Report_To(51);
    // The hour keeps its leading blank while minutes and seconds are zero-padded, as in "
    // 9:05:03".
    Write_Report_Line("Time:  " + Format_I(now.Hour, 2) + ":" + Two_Digits(now.Minute) + ":" + Two_Digits(now.Second));
    Write_Empty_Lines(2);
}

}  // namespace korva
