/*
 * Checks CalculateRisk, which takes a risk percent, a stop price and a TOPIX 500 flag, together
 * with the quantity page's buying power, share price and unit index. From them it gives an allowed
 * loss, the stop rounded to an orderable price with its tick, a share count with the money it
 * needs and the loss it would take, and the name of the limit that set the count. The local table
 * covers entry forms, ranges, field widths, the order of checks and every tick-band edge, and runs
 * together with the shared rows. Further tests vary only the display characters and check 19-digit
 * results.
 */
#include "pages/risk_calculation.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string_view>
#include <vector>

#include "shown_result_expectations.h"
#include "tests/calculation_rows.h"

namespace pelorin {
namespace {

// The status line's messages as the user reads them.
constexpr std::string_view kPercentNotANumber = "許容損失％を小数2桁までで入力して下さい";
// Given for a percent that reads but lies outside 0.01 to 100: 0, -0, -1, 100.01, and
// 92233720368547758.07, the largest value whose hundredths still fit in 64 bits. One hundredth
// more is not a number at all and gets the message above.
constexpr std::string_view kPercentOutOfRange = "許容損失％を0.01～100で入力して下さい";
// Given for an empty stop, one with decimals, zero, a negative stop, and 2147483648, one past the
// 32-bit range. 2147483646 is still read and then judged against the share price.
constexpr std::string_view kStopNotAPrice = "損切り株価を1以上の整数で入力して下さい";
// Given once the stop, rounded up to its tick, is not below the share price. A stop of 3001 on the
// 5-yen tick becomes 3005 and is refused at share prices 3005 and 3003, but accepted at 3006. On
// the TOPIX 500 table the same stop has a 1-yen tick and stays 3001. A zero share price refuses
// any stop.
constexpr std::string_view kStopNotBelowPrice = "損切り株価を株価より下の呼値にして下さい";
// Given when the buying power or the share price is not an integer, as with "abc" or "12.5", and
// for a buying power past 64 bits.
constexpr std::string_view kEnterIntegers = "余力、株価を整数で入力して下さい";
// Both entries negative give this one combined message rather than either single one.
constexpr std::string_view kBothNegative = "余力、株価がマイナスの値です";
// A negative buying power is reported even when the share price cannot be read at all.
constexpr std::string_view kBuyingPowerNegative = "余力がマイナスの値です";
constexpr std::string_view kSharePriceNegative = "株価がマイナスの値です";

// One worked case: the entries (the last three read from the quantity page)
// and every text the page shows, as the window's rows have them.
using rows::RiskRow;

// Unit indices: 0 is one share a lot, 4 is 100, 6 is 1,000.
constexpr RiskRow kRiskRows[] = {
    // The worked example and each limit deciding.
    {"typical use: 1 % of a million, 100-share lots", "1", "1172", false, "1000000", "1234", 4, "",
     "10,000", "1,172", "呼値 1円", "100", "123,400", "-6,200", "許容損失"},
    {"the buying power decides", "50", "1000", false, "1000000", "1234", 4, "", "500,000", "1,000",
     "呼値 1円", "800", "987,200", "-187,200", "余力"},
    {"both limits give ten lots", "10", "900", false, "1000000", "1000", 4, "", "100,000", "900",
     "呼値 1円", "1,000", "1,000,000", "-100,000", "許容損失と余力"},
    {"the allowed loss pays for no lot", "0.5", "990", false, "100000", "1000", 4, "", "500", "990",
     "呼値 1円", "", "", "", "許容損失"},
    {"the buying power pays for no lot", "100", "500", false, "99999", "1000", 4, "", "99,999",
     "500", "呼値 1円", "", "", "", "余力"},
    {"zero buying power: both limits give no lot", "1", "500", false, "0", "1000", 4, "", "", "500",
     "呼値 1円", "", "", "", "許容損失と余力"},
    {"1000-share lots", "2.25", "1172", false, "100000000", "1234", 6, "", "2,250,000", "1,172",
     "呼値 1円", "36,000", "44,424,000", "-2,232,000", "許容損失"},
    // Percents with up to two decimals, and their edges.
    {"smallest percent", "0.01", "1000", false, "100000000", "1234", 0, "", "10,000", "1,000",
     "呼値 1円", "42", "51,828", "-9,828", "許容損失"},
    {"half a percent written without the zero", ".5", "1000", false, "100000000", "1234", 0, "",
     "500,000", "1,000", "呼値 1円", "2,136", "2,635,824", "-499,824", "許容損失"},
    {"percent written with a trailing point", "5.", "1000", false, "100000000", "1234", 0, "",
     "5,000,000", "1,000", "呼値 1円", "21,367", "26,366,878", "-4,999,878", "許容損失"},
    {"100 %", "100", "1000", false, "100000000", "1234", 0, "", "100,000,000", "1,000", "呼値 1円",
     "81,037", "99,999,658", "-18,962,658", "余力"},
    {"100 % with two decimals", "100.00", "1000", false, "100000000", "1234", 0, "", "100,000,000",
     "1,000", "呼値 1円", "81,037", "99,999,658", "-18,962,658", "余力"},
    {"sign and spaces before the percent", "  +1.5", "1000", false, "100000000", "1234", 0, "",
     "1,500,000", "1,000", "呼値 1円", "6,410", "7,909,940", "-1,499,940", "許容損失"},
    {"allowed loss rounds down", "0.33", "1000", false, "10001", "1234", 0, "", "33", "1,000",
     "呼値 1円", "", "", "", "許容損失"},
    // Stop prices just below the share price.
    {"one yen below, 1-yen tick", "1", "2999", false, "10000000", "3000", 0, "", "100,000", "2,999",
     "呼値 1円", "3,333", "9,999,000", "-3,333", "余力"},
    {"one yen below a 0.5-yen tick", "1", "2999", true, "10000000", "3000", 0, "", "100,000",
     "2,999", "呼値 0.5円", "3,333", "9,999,000", "-3,333", "余力"},
    {"one yen below, 0.1-yen tick", "1", "999", true, "10000000", "1000", 0, "", "100,000", "999",
     "呼値 0.1円", "10,000", "10,000,000", "-10,000", "余力"},
    {"rounded up to one yen below", "1", "3001", false, "10000000", "3006", 0, "", "100,000",
     "3,005", "呼値 5円", "3,326", "9,997,956", "-3,326", "余力"},
    {"rounded up to the share price", "1", "3001", false, "10000000", "3005", 0, kStopNotBelowPrice,
     "", "", "", "", "", "", ""},
    {"rounded up past the share price", "1", "3001", false, "10000000", "3003", 0,
     kStopNotBelowPrice, "", "", "", "", "", "", ""},
    {"the same stop on the TOPIX 500 table is 1-yen", "1", "3001", true, "10000000", "3003", 0, "",
     "100,000", "3,001", "呼値 1円", "3,330", "9,999,990", "-6,660", "余力"},
    {"stop at the share price", "1", "3000", false, "10000000", "3000", 0, kStopNotBelowPrice, "",
     "", "", "", "", "", ""},
    {"stop above the share price", "1", "3001", false, "10000000", "3000", 0, kStopNotBelowPrice,
     "", "", "", "", "", "", ""},
    {"rounded up to a 100-yen tick, one yen below", "1", "100001", false, "100000000", "100101", 0,
     "", "1,000,000", "100,100", "呼値 100円", "998", "99,900,798", "-998", "余力"},
    {"rounded up to a 100-yen tick, at the share price", "1", "100001", false, "100000000",
     "100100", 0, kStopNotBelowPrice, "", "", "", "", "", "", ""},
    {"zero share price", "1", "1", false, "1000", "0", 0, kStopNotBelowPrice, "", "", "", "", "",
     "", ""},
    // The largest entries the fields take (buying power 13 characters, share
    // price 8, percent 6, stop price 8), and beyond them.
    {"widest allowed loss and share count", "100.00", "1", false, "$FFFFFFFFFFFF", "2", 0, "",
     "281,474,976,710,655", "1", "呼値 1円", "140,737,488,355,327", "281,474,976,710,654",
     "-140,737,488,355,327", "余力"},
    {"widest money needed", "100.00", "2", false, "$FFFFFFFFFFFF", "3", 0, "",
     "281,474,976,710,655", "2", "呼値 1円", "93,824,992,236,885", "281,474,976,710,655",
     "-93,824,992,236,885", "余力"},
    {"widest loss", "100.00", "1", false, "$FFFFFFFFFFFF", "$FFFFFFF", 0, "", "281,474,976,710,655",
     "1", "呼値 1円", "1,048,576", "281,474,975,662,080", "-281,474,974,613,504", "許容損失と余力"},
    {"widest orderable stop: TOPIX 500", "1", "$FFFC788", true, "$FFFFFFFFFFFF", "$FFFFFFF", 0, "",
     "2,814,749,767,106", "268,430,000", "呼値 10,000円", "1,048,576", "281,474,975,662,080",
     "-5,719,982,080", "余力"},
    {"widest orderable stop: other stocks", "1", "$FFF0000", false, "$FFFFFFFFFFFF", "$FFFFFFF", 0,
     "", "2,814,749,767,106", "268,400,000", "呼値 100,000円", "1,048,576", "281,474,975,662,080",
     "-37,177,262,080", "余力"},
    {"largest stop in the field rounds up past the share price", "1", "$FFFFFFE", true,
     "$FFFFFFFFFFFF", "$FFFFFFF", 0, kStopNotBelowPrice, "", "", "", "", "", "", ""},
    {"13-digit buying power, 8-digit prices", "100.00", "99900000", false, "9999999999999",
     "99999999", 6, "", "9,999,999,999,999", "99,900,000", "呼値 100,000円", "100,000",
     "9,999,999,900,000", "-9,999,900,000", "余力"},
    {"largest 8-digit stop", "1", "99999999", false, "$FFFFFFFFFFFF", "$FFFFFFF", 0, "",
     "2,814,749,767,106", "100,000,000", "呼値 100,000円", "16,711", "4,485,824,888,505",
     "-2,814,724,888,505", "許容損失"},
    {"largest 64-bit buying power", "100", "1", false, "9223372036854775807", "2", 0, "",
     "9.22337203685478E18", "1", "呼値 1円", "4.61168601842739E18", "9.22337203685478E18",
     "-4.61168601842739E18", "余力"},
    {"largest 64-bit buying power, largest loss per share", "100", "1", false,
     "9223372036854775807", "2147483647", 0, "", "9.22337203685478E18", "1", "呼値 1円",
     "4,294,967,298", "9.22337203685478E18", "-9.22337203255981E18", "余力"},
    {"largest stop below the largest share price", "100", "2147400000", false,
     "9223372036854775807", "2147483647", 6, "", "9.22337203685478E18", "2,147,400,000",
     "呼値 100,000円", "4,294,967,000", "9.22337139690465E18", "-359,261,104,649,000", "余力"},
    {"largest 32-bit stop rounds up past 32 bits", "1", "2147483646", false, "9223372036854775807",
     "2147483647", 0, kStopNotBelowPrice, "", "", "", "", "", "", ""},
    {"buying power past 64 bits", "1", "1000", false, "9223372036854775808", "1234", 0,
     kEnterIntegers, "", "", "", "", "", "", ""},
    {"stop price past 32 bits", "1", "2147483648", false, "9223372036854775807", "2147483647", 0,
     kStopNotAPrice, "", "", "", "", "", "", ""},
    {"largest percent held, above 100", "92233720368547758.07", "1000", false, "1000000", "1234", 4,
     kPercentOutOfRange, "", "", "", "", "", "", ""},
    {"percent past 64 bits of hundredths", "92233720368547758.08", "1000", false, "1000000", "1234",
     4, kPercentNotANumber, "", "", "", "", "", "", ""},
    // Percents refused.
    {"percent empty", "", "1000", false, "1000000", "1234", 4, kPercentNotANumber, "", "", "", "",
     "", "", ""},
    {"percent with three decimals", "1.234", "1000", false, "1000000", "1234", 4,
     kPercentNotANumber, "", "", "", "", "", "", ""},
    {"percent a lone point", ".", "1000", false, "1000000", "1234", 4, kPercentNotANumber, "", "",
     "", "", "", "", ""},
    {"percent with a decimal comma", "1,5", "1000", false, "1000000", "1234", 4, kPercentNotANumber,
     "", "", "", "", "", "", ""},
    {"percent with a trailing space", "1 ", "1000", false, "1000000", "1234", 4, kPercentNotANumber,
     "", "", "", "", "", "", ""},
    {"percent in full-width digits", "\xEF\xBC\x91", "1000", false, "1000000", "1234", 4,
     kPercentNotANumber, "", "", "", "", "", "", ""},
    {"percent in hexadecimal", "$10", "1000", false, "1000000", "1234", 4, kPercentNotANumber, "",
     "", "", "", "", "", ""},
    {"percent with an exponent", "1e1", "1000", false, "1000000", "1234", 4, kPercentNotANumber, "",
     "", "", "", "", "", ""},
    {"percent with a percent sign", "1%", "1000", false, "1000000", "1234", 4, kPercentNotANumber,
     "", "", "", "", "", "", ""},
    {"percent zero", "0", "1000", false, "1000000", "1234", 4, kPercentOutOfRange, "", "", "", "",
     "", "", ""},
    {"percent minus zero", "-0", "1000", false, "1000000", "1234", 4, kPercentOutOfRange, "", "",
     "", "", "", "", ""},
    {"percent negative", "-1", "1000", false, "1000000", "1234", 4, kPercentOutOfRange, "", "", "",
     "", "", "", ""},
    {"percent just above 100", "100.01", "1000", false, "1000000", "1234", 4, kPercentOutOfRange,
     "", "", "", "", "", "", ""},
    // Stop prices refused.
    {"stop empty", "1", "", false, "1000000", "1234", 4, kStopNotAPrice, "", "", "", "", "", "",
     ""},
    {"stop with decimals", "1", "1000.5", false, "1000000", "1234", 4, kStopNotAPrice, "", "", "",
     "", "", "", ""},
    {"stop zero", "1", "0", false, "1000000", "1234", 4, kStopNotAPrice, "", "", "", "", "", "",
     ""},
    {"stop negative", "1", "-1", false, "1000000", "1234", 4, kStopNotAPrice, "", "", "", "", "",
     "", ""},
    // The quantity page's entries, with that page's own messages.
    {"buying power not an integer", "1", "1000", false, "abc", "1234", 4, kEnterIntegers, "", "",
     "", "", "", "", ""},
    {"share price not an integer", "1", "1000", false, "1000000", "12.5", 4, kEnterIntegers, "", "",
     "", "", "", "", ""},
    {"buying power negative", "1", "1000", false, "-1000000", "1234", 4, kBuyingPowerNegative, "",
     "", "", "", "", "", ""},
    {"share price negative", "1", "1000", false, "1000000", "-1234", 4, kSharePriceNegative, "", "",
     "", "", "", "", ""},
    {"both negative", "1", "1000", false, "-1000000", "-1234", 4, kBothNegative, "", "", "", "", "",
     "", ""},
    {"negative buying power outweighs an unreadable share price", "1", "1000", false, "-1000000",
     "abc", 4, kBuyingPowerNegative, "", "", "", "", "", "", ""},
    {"hexadecimal and space-led entries", "10", "  $3E8", false, "$F4240", " 1234", 4, "",
     "100,000", "1,000", "呼値 1円", "400", "493,600", "-93,600", "許容損失"},
    // One message: the entries judged in order.
    {"percent before everything", "abc", "abc", false, "abc", "-1", 4, kPercentNotANumber, "", "",
     "", "", "", "", ""},
    {"percent range before the stop", "101", "abc", false, "abc", "-1", 4, kPercentOutOfRange, "",
     "", "", "", "", "", ""},
    {"stop before the quantity page", "1", "0", false, "abc", "1234", 4, kStopNotAPrice, "", "", "",
     "", "", "", ""},
    {"quantity page before the stop against the share price", "1", "5000", false, "-1000000",
     "1234", 4, kBuyingPowerNegative, "", "", "", "", "", "", ""},
    // Without a trading unit no lot is counted.
    {"no unit chosen", "1", "1172", false, "1000000", "1234", -1, "", "10,000", "1,172", "呼値 1円",
     "", "", "", ""},
    {"unit index past the table", "1", "1172", false, "1000000", "1234", 7, "", "10,000", "1,172",
     "呼値 1円", "", "", "", ""},
    {"no unit chosen, bad stop still judged", "1", "1234", false, "1000000", "1234", -1,
     kStopNotBelowPrice, "", "", "", "", "", "", ""},
    // Each band edge of both tick tables, 0.01 % of ten billion yen in one-share
    // lots, the share price one yen above the higher stop's orderable price.
    {"other stocks: stop 1,000", "0.01", "1000", false, "10000000000", "1002", 0, "", "1,000,000",
     "1,000", "呼値 1円", "500,000", "501,000,000", "-1,000,000", "許容損失"},
    {"other stocks: stop 1,001", "0.01", "1001", false, "10000000000", "1002", 0, "", "1,000,000",
     "1,001", "呼値 1円", "1,000,000", "1,002,000,000", "-1,000,000", "許容損失"},
    {"other stocks: stop 3,000", "0.01", "3000", false, "10000000000", "3006", 0, "", "1,000,000",
     "3,000", "呼値 1円", "166,666", "500,997,996", "-999,996", "許容損失"},
    {"other stocks: stop 3,001", "0.01", "3001", false, "10000000000", "3006", 0, "", "1,000,000",
     "3,005", "呼値 5円", "1,000,000", "3,006,000,000", "-1,000,000", "許容損失"},
    {"other stocks: stop 5,000", "0.01", "5000", false, "10000000000", "5011", 0, "", "1,000,000",
     "5,000", "呼値 5円", "90,909", "455,544,999", "-999,999", "許容損失"},
    {"other stocks: stop 5,001", "0.01", "5001", false, "10000000000", "5011", 0, "", "1,000,000",
     "5,010", "呼値 10円", "1,000,000", "5,011,000,000", "-1,000,000", "許容損失"},
    {"other stocks: stop 10,000", "0.01", "10000", false, "10000000000", "10011", 0, "",
     "1,000,000", "10,000", "呼値 10円", "90,909", "910,089,999", "-999,999", "許容損失"},
    {"other stocks: stop 10,001", "0.01", "10001", false, "10000000000", "10011", 0, "",
     "1,000,000", "10,010", "呼値 10円", "998,901", "9,999,997,911", "-998,901", "余力"},
    {"other stocks: stop 30,000", "0.01", "30000", false, "10000000000", "30051", 0, "",
     "1,000,000", "30,000", "呼値 10円", "19,607", "589,209,957", "-999,957", "許容損失"},
    {"other stocks: stop 30,001", "0.01", "30001", false, "10000000000", "30051", 0, "",
     "1,000,000", "30,050", "呼値 50円", "332,767", "9,999,981,117", "-332,767", "余力"},
    {"other stocks: stop 50,000", "0.01", "50000", false, "10000000000", "50101", 0, "",
     "1,000,000", "50,000", "呼値 50円", "9,900", "495,999,900", "-999,900", "許容損失"},
    {"other stocks: stop 50,001", "0.01", "50001", false, "10000000000", "50101", 0, "",
     "1,000,000", "50,100", "呼値 100円", "199,596", "9,999,959,196", "-199,596", "余力"},
    {"other stocks: stop 100,000", "0.01", "100000", false, "10000000000", "100101", 0, "",
     "1,000,000", "100,000", "呼値 100円", "9,900", "990,999,900", "-999,900", "許容損失"},
    {"other stocks: stop 100,001", "0.01", "100001", false, "10000000000", "100101", 0, "",
     "1,000,000", "100,100", "呼値 100円", "99,899", "9,999,989,799", "-99,899", "余力"},
    {"other stocks: stop 300,000", "0.01", "300000", false, "10000000000", "300501", 0, "",
     "1,000,000", "300,000", "呼値 100円", "1,996", "599,799,996", "-999,996", "許容損失"},
    {"other stocks: stop 300,001", "0.01", "300001", false, "10000000000", "300501", 0, "",
     "1,000,000", "300,500", "呼値 500円", "33,277", "9,999,771,777", "-33,277", "余力"},
    {"other stocks: stop 500,000", "0.01", "500000", false, "10000000000", "501001", 0, "",
     "1,000,000", "500,000", "呼値 500円", "999", "500,499,999", "-999,999", "許容損失"},
    {"other stocks: stop 500,001", "0.01", "500001", false, "10000000000", "501001", 0, "",
     "1,000,000", "501,000", "呼値 1,000円", "19,960", "9,999,979,960", "-19,960", "余力"},
    {"other stocks: stop 1,000,000", "0.01", "1000000", false, "10000000000", "1001001", 0, "",
     "1,000,000", "1,000,000", "呼値 1,000円", "999", "999,999,999", "-999,999", "許容損失"},
    {"other stocks: stop 1,000,001", "0.01", "1000001", false, "10000000000", "1001001", 0, "",
     "1,000,000", "1,001,000", "呼値 1,000円", "9,990", "9,999,999,990", "-9,990", "余力"},
    {"other stocks: stop 3,000,000", "0.01", "3000000", false, "10000000000", "3005001", 0, "",
     "1,000,000", "3,000,000", "呼値 1,000円", "199", "597,995,199", "-995,199", "許容損失"},
    {"other stocks: stop 3,000,001", "0.01", "3000001", false, "10000000000", "3005001", 0, "",
     "1,000,000", "3,005,000", "呼値 5,000円", "3,327", "9,997,638,327", "-3,327", "余力"},
    {"other stocks: stop 5,000,000", "0.01", "5000000", false, "10000000000", "5010001", 0, "",
     "1,000,000", "5,000,000", "呼値 5,000円", "99", "495,990,099", "-990,099", "許容損失"},
    {"other stocks: stop 5,000,001", "0.01", "5000001", false, "10000000000", "5010001", 0, "",
     "1,000,000", "5,010,000", "呼値 10,000円", "1,996", "9,999,961,996", "-1,996", "余力"},
    {"other stocks: stop 10,000,000", "0.01", "10000000", false, "10000000000", "10010001", 0, "",
     "1,000,000", "10,000,000", "呼値 10,000円", "99", "990,990,099", "-990,099", "許容損失"},
    {"other stocks: stop 10,000,001", "0.01", "10000001", false, "10000000000", "10010001", 0, "",
     "1,000,000", "10,010,000", "呼値 10,000円", "999", "9,999,990,999", "-999", "余力"},
    {"other stocks: stop 30,000,000", "0.01", "30000000", false, "10000000000", "30050001", 0, "",
     "1,000,000", "30,000,000", "呼値 10,000円", "19", "570,950,019", "-950,019", "許容損失"},
    {"other stocks: stop 30,000,001", "0.01", "30000001", false, "10000000000", "30050001", 0, "",
     "1,000,000", "30,050,000", "呼値 50,000円", "332", "9,976,600,332", "-332", "余力"},
    {"other stocks: stop 50,000,000", "0.01", "50000000", false, "10000000000", "50100001", 0, "",
     "1,000,000", "50,000,000", "呼値 50,000円", "9", "450,900,009", "-900,009", "許容損失"},
    {"other stocks: stop 50,000,001", "0.01", "50000001", false, "10000000000", "50100001", 0, "",
     "1,000,000", "50,100,000", "呼値 100,000円", "199", "9,969,900,199", "-199", "余力"},
    {"TOPIX 500: stop 1,000", "0.01", "1000", true, "10000000000", "1002", 0, "", "1,000,000",
     "1,000", "呼値 0.1円", "500,000", "501,000,000", "-1,000,000", "許容損失"},
    {"TOPIX 500: stop 1,001", "0.01", "1001", true, "10000000000", "1002", 0, "", "1,000,000",
     "1,001", "呼値 0.5円", "1,000,000", "1,002,000,000", "-1,000,000", "許容損失"},
    {"TOPIX 500: stop 3,000", "0.01", "3000", true, "10000000000", "3002", 0, "", "1,000,000",
     "3,000", "呼値 0.5円", "500,000", "1,501,000,000", "-1,000,000", "許容損失"},
    {"TOPIX 500: stop 3,001", "0.01", "3001", true, "10000000000", "3002", 0, "", "1,000,000",
     "3,001", "呼値 1円", "1,000,000", "3,002,000,000", "-1,000,000", "許容損失"},
    {"TOPIX 500: stop 5,000", "0.01", "5000", true, "10000000000", "5002", 0, "", "1,000,000",
     "5,000", "呼値 1円", "500,000", "2,501,000,000", "-1,000,000", "許容損失"},
    {"TOPIX 500: stop 5,001", "0.01", "5001", true, "10000000000", "5002", 0, "", "1,000,000",
     "5,001", "呼値 1円", "1,000,000", "5,002,000,000", "-1,000,000", "許容損失"},
    {"TOPIX 500: stop 10,000", "0.01", "10000", true, "10000000000", "10006", 0, "", "1,000,000",
     "10,000", "呼値 1円", "166,666", "1,667,659,996", "-999,996", "許容損失"},
    {"TOPIX 500: stop 10,001", "0.01", "10001", true, "10000000000", "10006", 0, "", "1,000,000",
     "10,005", "呼値 5円", "999,400", "9,999,996,400", "-999,400", "余力"},
    {"TOPIX 500: stop 30,000", "0.01", "30000", true, "10000000000", "30011", 0, "", "1,000,000",
     "30,000", "呼値 5円", "90,909", "2,728,269,999", "-999,999", "許容損失"},
    {"TOPIX 500: stop 30,001", "0.01", "30001", true, "10000000000", "30011", 0, "", "1,000,000",
     "30,010", "呼値 10円", "333,211", "9,999,995,321", "-333,211", "余力"},
    {"TOPIX 500: stop 50,000", "0.01", "50000", true, "10000000000", "50011", 0, "", "1,000,000",
     "50,000", "呼値 10円", "90,909", "4,546,449,999", "-999,999", "許容損失"},
    {"TOPIX 500: stop 50,001", "0.01", "50001", true, "10000000000", "50011", 0, "", "1,000,000",
     "50,010", "呼値 10円", "199,956", "9,999,999,516", "-199,956", "余力"},
    {"TOPIX 500: stop 100,000", "0.01", "100000", true, "10000000000", "100051", 0, "", "1,000,000",
     "100,000", "呼値 10円", "19,607", "1,961,699,957", "-999,957", "許容損失"},
    {"TOPIX 500: stop 100,001", "0.01", "100001", true, "10000000000", "100051", 0, "", "1,000,000",
     "100,050", "呼値 50円", "99,949", "9,999,997,399", "-99,949", "余力"},
    {"TOPIX 500: stop 300,000", "0.01", "300000", true, "10000000000", "300101", 0, "", "1,000,000",
     "300,000", "呼値 50円", "9,900", "2,970,999,900", "-999,900", "許容損失"},
    {"TOPIX 500: stop 300,001", "0.01", "300001", true, "10000000000", "300101", 0, "", "1,000,000",
     "300,100", "呼値 100円", "33,322", "9,999,965,522", "-33,322", "余力"},
    {"TOPIX 500: stop 500,000", "0.01", "500000", true, "10000000000", "500101", 0, "", "1,000,000",
     "500,000", "呼値 100円", "9,900", "4,950,999,900", "-999,900", "許容損失"},
    {"TOPIX 500: stop 500,001", "0.01", "500001", true, "10000000000", "500101", 0, "", "1,000,000",
     "500,100", "呼値 100円", "19,995", "9,999,519,495", "-19,995", "余力"},
    {"TOPIX 500: stop 1,000,000", "0.01", "1000000", true, "10000000000", "1000501", 0, "",
     "1,000,000", "1,000,000", "呼値 100円", "1,996", "1,996,999,996", "-999,996", "許容損失"},
    {"TOPIX 500: stop 1,000,001", "0.01", "1000001", true, "10000000000", "1000501", 0, "",
     "1,000,000", "1,000,500", "呼値 500円", "9,994", "9,999,006,994", "-9,994", "余力"},
    {"TOPIX 500: stop 3,000,000", "0.01", "3000000", true, "10000000000", "3001001", 0, "",
     "1,000,000", "3,000,000", "呼値 500円", "999", "2,997,999,999", "-999,999", "許容損失"},
    {"TOPIX 500: stop 3,000,001", "0.01", "3000001", true, "10000000000", "3001001", 0, "",
     "1,000,000", "3,001,000", "呼値 1,000円", "3,332", "9,999,335,332", "-3,332", "余力"},
    {"TOPIX 500: stop 5,000,000", "0.01", "5000000", true, "10000000000", "5001001", 0, "",
     "1,000,000", "5,000,000", "呼値 1,000円", "999", "4,995,999,999", "-999,999", "許容損失"},
    {"TOPIX 500: stop 5,000,001", "0.01", "5000001", true, "10000000000", "5001001", 0, "",
     "1,000,000", "5,001,000", "呼値 1,000円", "1,999", "9,997,000,999", "-1,999", "余力"},
    {"TOPIX 500: stop 10,000,000", "0.01", "10000000", true, "10000000000", "10005001", 0, "",
     "1,000,000", "10,000,000", "呼値 1,000円", "199", "1,990,995,199", "-995,199", "許容損失"},
    {"TOPIX 500: stop 10,000,001", "0.01", "10000001", true, "10000000000", "10005001", 0, "",
     "1,000,000", "10,005,000", "呼値 5,000円", "999", "9,994,995,999", "-999", "余力"},
    {"TOPIX 500: stop 30,000,000", "0.01", "30000000", true, "10000000000", "30010001", 0, "",
     "1,000,000", "30,000,000", "呼値 5,000円", "99", "2,970,990,099", "-990,099", "許容損失"},
    {"TOPIX 500: stop 30,000,001", "0.01", "30000001", true, "10000000000", "30010001", 0, "",
     "1,000,000", "30,010,000", "呼値 10,000円", "333", "9,993,330,333", "-333", "余力"},
    {"TOPIX 500: stop 50,000,000", "0.01", "50000000", true, "10000000000", "50010001", 0, "",
     "1,000,000", "50,000,000", "呼値 10,000円", "99", "4,950,990,099", "-990,099", "許容損失"},
    {"TOPIX 500: stop 50,000,001", "0.01", "50000001", true, "10000000000", "50010001", 0, "",
     "1,000,000", "50,010,000", "呼値 10,000円", "199", "9,951,990,199", "-199", "余力"},
};

// Copies each text field of the row into the owned strings of RiskEntries, in the order percent,
// stop, TOPIX 500 flag, buying power, share price, unit index.
RiskOutcome Calculate(const RiskRow& row, const DisplayCharacters& characters) {
  return CalculateRisk({std::string(row.riskPercent), std::string(row.stopPrice), row.topix500,
                        std::string(row.buyingPower), std::string(row.sharePrice), row.unitIndex},
                       characters);
}

// Texts are compared in the test's grouping, "," and ".": this table's rows
// and those the windows are driven with.
TEST(CalculateRiskTest, EveryRowOfTheTable) {
  // The local rows come first, then the shared table that the window wiring test also drives, so
  // both go through the same checks.
  std::vector<RiskRow> all(std::begin(kRiskRows), std::end(kRiskRows));
  all.insert(all.end(), std::begin(rows::kRiskRows), std::end(rows::kRiskRows));
  for (const RiskRow& row : all) {
    SCOPED_TRACE(row.name);
    const RiskOutcome outcome = Calculate(row, DisplayCharacters{});
    // The entries are judged in order: percent form, percent range, stop, the quantity page's
    // entries, then the orderable stop against the share price. Only the first failure is
    // reported, and with a failure every text field of the row is empty.
    EXPECT_EQ(outcome.status, row.status);
    // The percent of the buying power, rounded down: 1 % of 1,000,000 is 10,000, and 0.33 % of
    // 10,001 is 33.0033, shown as 33. A zero allowed loss, as with zero buying power, shows as
    // empty text.
    ExpectShown(outcome.allowedLoss, row.allowedLoss);
    // The entered stop rounded up to a multiple of its tick: 3001 with a 5-yen tick gives 3,005,
    // and 10,001 with a 10-yen tick gives 10,010. Whole-yen stops are already multiples of the
    // 0.5- and 0.1-yen ticks, so they stay as entered.
    ExpectShown(outcome.orderableStop, row.orderableStop);
    // The band follows the stop as entered. Other stocks pay 1 yen up to 3,000, 5 up to 5,000, 10
    // up to 30,000, 50 up to 50,000, 100 up to 300,000, 500 up to 500,000, 1,000 up to 3,000,000,
    // 5,000 up to 5,000,000, 10,000 up to 30,000,000, 50,000 up to 50,000,000, and 100,000 above.
    // The TOPIX 500 table runs 0.1, 0.5, 1, 5, 10, 50, 100, 500, 1,000, 5,000 and 10,000 yen, with
    // edges at 1,000, 3,000, 10,000, 30,000, 100,000, 300,000, 1,000,000, 3,000,000, 10,000,000
    // and 30,000,000.
    EXPECT_EQ(outcome.tick, row.tick);
    // The smaller of two counts, each rounded down to whole lots. One is the allowed loss over the
    // loss per share (share price less orderable stop); the other is the buying power over the
    // share price. In the first row 10,000 / 62 gives 161 and 1,000,000 / 1234 gives 810, which in
    // 100-share lots are 100 and 800, so 100 shares. A zero count, or no valid unit index, shows
    // as empty text, as do money needed and expected loss.
    ExpectShown(outcome.tradableShares, row.tradableShares);
    // The shares times the share price: 100 × 1234 = 123,400.
    ExpectShown(outcome.moneyNeeded, row.moneyNeeded);
    // The shares times the loss per share, negated: 100 × 62 gives -6,200. With the stop rounded
    // up to 3,005 under a 3,006 share price, the loss per share is 1, so 3,326 shares lose 3,326.
    ExpectShown(outcome.expectedLoss, row.expectedLoss);
    // Names the limit whose count was smaller: 許容損失 for the allowed loss, 余力 for the buying power,
    // and 許容損失と余力 when they are equal. Ten lots each at price 1000 and stop 900 give the combined
    // name, as does no lot from either. A limit is named even when the smaller count is zero, and
    // the field is empty when no unit is chosen or an entry fails.
    EXPECT_EQ(outcome.decidingLimit, row.decidingLimit);
  }
}

// The same entries give each locale's grouping and decimal character, in the
// tick too, and nothing else changes.
TEST(CalculateRiskTest, GroupsWithTheGivenDisplayCharacters) {
  // 1 % of 10,000,000 is 100,000, and a 1-yen loss per share allows 100,000 shares. 10,000,000 /
  // 3000 allows only 3,333, so the buying power decides. The TOPIX 500 stop of 2,999 has the
  // 0.5-yen tick.
  const RiskEntries smallTick{"1", "2999", true, "10000000", "3000", 0};
  // Entries starting with "$" are read as hexadecimal, which the stop, buying power and share
  // price accept. The stop rounds up to 268,400,000 on the 100,000-yen tick, the widest tick text.
  const RiskEntries largeTick{"1", "$FFF0000", false, "$FFFFFFFFFFFF", "$FFFFFFF", 0};
  const struct {
    std::string_view name;
    DisplayCharacters characters;
    // Binds to smallTick or largeTick, which outlive the loop, so the cases share those two sets
    // of entries.
    const RiskEntries& entries;
    std::string_view allowedLoss, orderableStop, tick, tradableShares, moneyNeeded, expectedLoss;
  } cases[] = {
      {"Japanese, 0.5-yen tick", DisplayCharactersFromLocale(",", "."), smallTick, "100,000",
       "2,999", "呼値 0.5円", "3,333", "9,999,000", "-3,333"},
      {"German, 0.5-yen tick", DisplayCharactersFromLocale(".", ","), smallTick, "100.000", "2.999",
       "呼値 0,5円", "3.333", "9.999.000", "-3.333"},
      {"no grouping, 0.5-yen tick", DisplayCharactersFromLocale("", "."), smallTick, "100000",
       "2999", "呼値 0.5円", "3333", "9999000", "-3333"},
      {"German, 100,000-yen tick", DisplayCharactersFromLocale(".", ","), largeTick,
       "2.814.749.767.106", "268.400.000", "呼値 100.000円", "1.048.576", "281.474.975.662.080",
       "-37.177.262.080"},
      {"no grouping, 100,000-yen tick", DisplayCharactersFromLocale("", "."), largeTick,
       "2814749767106", "268400000", "呼値 100000円", "1048576", "281474975662080", "-37177262080"},
      // A narrow no-break space is three bytes: the one-byte rule falls back to ",".
      {"multi-byte separator", DisplayCharactersFromLocale("\u202F", ","), largeTick,
       "2,814,749,767,106", "268,400,000", "呼値 100,000円", "1,048,576", "281,474,975,662,080",
       "-37,177,262,080"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RiskOutcome outcome = CalculateRisk(c.entries, c.characters);
    EXPECT_EQ(outcome.status, "");
    EXPECT_EQ(outcome.allowedLoss.text, c.allowedLoss);
    EXPECT_EQ(outcome.orderableStop.text, c.orderableStop);
    // The tick's fraction takes the decimal character, as in "呼値 0,5円" for German, and its whole
    // yen take the separator.
    EXPECT_EQ(outcome.tick, c.tick);
    EXPECT_EQ(outcome.tradableShares.text, c.tradableShares);
    EXPECT_EQ(outcome.moneyNeeded.text, c.moneyNeeded);
    EXPECT_EQ(outcome.expectedLoss.text, c.expectedLoss);
    // Both entry sets leave the buying power deciding, so the name does not vary with the
    // characters.
    EXPECT_EQ(outcome.decidingLimit, "余力");
  }
}

// Beyond 18 digits a result shows in the short scientific form, and the
// number it stands for is still exact: 100 % of the largest buying power at a
// share price of 2 and a stop of 1 in one-share lots.
TEST(CalculateRiskTest, ResultsPastEighteenDigitsKeepTheirExactNumbers) {
  // The loss per share is 2 − 1 = 1, so the allowed-loss bound is the whole
  // 9,223,372,036,854,775,807 shares. The buying power's 9,223,372,036,854,775,807 / 2, rounded
  // down to 4,611,686,018,427,387,903, is smaller and decides.
  const RiskOutcome outcome =
      CalculateRisk({"100", "1", false, "9223372036854775807", "2", 0}, DisplayCharacters{});
  EXPECT_EQ(outcome.allowedLoss, (ShownResult{"9.22337203685478E18", 9'223'372'036'854'775'807}));
  EXPECT_EQ(outcome.tradableShares,
            (ShownResult{"4.61168601842739E18", 4'611'686'018'427'387'903}));
  // 4,611,686,018,427,387,903 × 2 = 9,223,372,036,854,775,806, one below the largest value, so it
  // fits in 64 bits. Its text rounds to the same 15 digits as the allowed loss while the numbers
  // differ.
  EXPECT_EQ(outcome.moneyNeeded, (ShownResult{"9.22337203685478E18", 9'223'372'036'854'775'806}));
  // Each share loses 1 yen, so the expected loss is the share count negated.
  EXPECT_EQ(outcome.expectedLoss,
            (ShownResult{"-4.61168601842739E18", -4'611'686'018'427'387'903}));
}

}  // namespace
}  // namespace pelorin
