/*
 * Looks a region name up in a fixed table that pairs each prefecture's romaji with its kanji and
 * kana. The lookup reduces the name to plain romaji and compares that with the romaji column, so
 * each entry there must be spelt just as plainRomaji leaves it, or it can't be found.
 * StationSearch takes the kanji and kana of the entry found as further search keys for a Japanese
 * station.
 */
#include "prefectures.h"

#include "text_fold.h"

#include <algorithm>
#include <array>
#include <string>

namespace tides {

namespace {

// ISO 3166-2:JP, codes JP-01 to JP-47, with the readings of the names.
constexpr std::array<Prefecture, 47> table = {{
    {"hokkaido", "北海道", "ほっかいどう"},  {"aomori", "青森県", "あおもりけん"},
    {"iwate", "岩手県", "いわてけん"},       {"miyagi", "宮城県", "みやぎけん"},
    {"akita", "秋田県", "あきたけん"},       {"yamagata", "山形県", "やまがたけん"},
    {"fukushima", "福島県", "ふくしまけん"}, {"ibaraki", "茨城県", "いばらきけん"},
    {"tochigi", "栃木県", "とちぎけん"},     {"gunma", "群馬県", "ぐんまけん"},
    {"saitama", "埼玉県", "さいたまけん"},   {"chiba", "千葉県", "ちばけん"},
    {"tokyo", "東京都", "とうきょうと"},     {"kanagawa", "神奈川県", "かながわけん"},
    {"niigata", "新潟県", "にいがたけん"},   {"toyama", "富山県", "とやまけん"},
    {"ishikawa", "石川県", "いしかわけん"},  {"fukui", "福井県", "ふくいけん"},
    {"yamanashi", "山梨県", "やまなしけん"}, {"nagano", "長野県", "ながのけん"},
    {"gifu", "岐阜県", "ぎふけん"},          {"shizuoka", "静岡県", "しずおかけん"},
    {"aichi", "愛知県", "あいちけん"},       {"mie", "三重県", "みえけん"},
    {"shiga", "滋賀県", "しがけん"},         {"kyoto", "京都府", "きょうとふ"},
    {"osaka", "大阪府", "おおさかふ"},       {"hyogo", "兵庫県", "ひょうごけん"},
    {"nara", "奈良県", "ならけん"},          {"wakayama", "和歌山県", "わかやまけん"},
    {"tottori", "鳥取県", "とっとりけん"},   {"shimane", "島根県", "しまねけん"},
    {"okayama", "岡山県", "おかやまけん"},   {"hiroshima", "広島県", "ひろしまけん"},
    {"yamaguchi", "山口県", "やまぐちけん"}, {"tokushima", "徳島県", "とくしまけん"},
    {"kagawa", "香川県", "かがわけん"},      {"ehime", "愛媛県", "えひめけん"},
    {"kochi", "高知県", "こうちけん"},       {"fukuoka", "福岡県", "ふくおかけん"},
    {"saga", "佐賀県", "さがけん"},          {"nagasaki", "長崎県", "ながさきけん"},
    {"kumamoto", "熊本県", "くまもとけん"},  {"oita", "大分県", "おおいたけん"},
    {"miyazaki", "宮崎県", "みやざきけん"},  {"kagoshima", "鹿児島県", "かごしまけん"},
    {"okinawa", "沖縄県", "おきなわけん"},
}};

} // namespace

std::span<const Prefecture> prefectures() {
    // The span views the constant table itself, which lasts as long as the program.
    return table;
}

const Prefecture* prefectureNamed(std::string_view region) {
    // Folded first, as plainRomaji is given folded text elsewhere too; "Kouchi" has to come out as
    // "kochi" to match.
    const std::string plain = plainRomaji(foldText(region));
    // The whole name must be equal: "kyo" doesn't find "kyoto".
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const Prefecture& p) { return p.romaji == plain; });
    // Points into the table, so the caller never frees it.
    return found == table.end() ? nullptr : &*found;
}

} // namespace tides
