/*
 * Makes cultures out of ICU's locale data and keeps the current one in a global slot. Named copies
 * the separators and group sizes out of ICU once. The slot is filled from the device on the first
 * call of Current, unless SetCurrent came first. The two text helpers at the end know ASCII only
 * and ignore the culture.
 */
#include "platform/culture.h"

#include <algorithm>
#include <memory>

#include <unicode/decimfmt.h>
#include <unicode/locid.h>

#include "engine/core/global.h"

namespace platform {
namespace {

Culture DeviceCulture() {
  UErrorCode status = U_ZERO_ERROR;
  const auto tag = icu::Locale::getDefault().toLanguageTag<std::string>(status);
  // A device that names no language reports a variant of US English, or nothing.
  const bool unnamed = U_FAILURE(status) || tag == "und" || tag == "c";
  // The prefix also covers variants such as en-US-u-va-posix.
  return unnamed || tag.starts_with("en-US") ? Culture::EnglishUs() : Culture::Named(tag);
}

struct CurrentCulture {
  std::optional<Culture> culture;
};

}  // namespace

const Culture& Culture::Invariant() {
  static const Culture invariant("", {});
  return invariant;
}

const Culture& Culture::EnglishUs() {
  static const Culture english("en-US", {.currencySymbol = "$"});
  return english;
}

const Culture& Culture::Current() {
  auto& current = engine::Global<CurrentCulture>().culture;
  if (!current) current = DeviceCulture();
  return *current;
}

void Culture::SetCurrent(Culture culture) { engine::Global<CurrentCulture>().culture = std::move(culture); }

Culture Culture::Named(const std::string& tag) {
  UErrorCode status = U_ZERO_ERROR;
  auto locale = icu::Locale::forLanguageTag(tag, status);
  // The number code reads and writes only the digits 0 to 9, so the separators must be those used
  // with Latin digits.
  locale.setKeywordValue("numbers", "latn", status);
  const std::unique_ptr<icu::NumberFormat> format(icu::NumberFormat::createInstance(locale, status));
  const auto* decimal = dynamic_cast<const icu::DecimalFormat*>(format.get());
  // An unusable tag is kept, with the default symbols.
  if (U_FAILURE(status) || !decimal) return {tag, {}};

  using Symbol = icu::DecimalFormatSymbols;
  const auto symbol = [&](Symbol::ENumberFormatSymbol which) {
    std::string text;
    return decimal->getDecimalFormatSymbols()->getSymbol(which).toUTF8String(text);
  };
  NumberSymbols symbols{symbol(Symbol::kDecimalSeparatorSymbol), symbol(Symbol::kGroupingSeparatorSymbol),
                        symbol(Symbol::kMinusSignSymbol), symbol(Symbol::kCurrencySymbol)};
  if (const int size = decimal->getGroupingSize(); size > 0) symbols.firstGroupSize = size;
  const int otherSize = decimal->getSecondaryGroupingSize();
  // Hindi has a group of 3 and then groups of 2, as in 12,34,567; a locale without a second size
  // repeats the first.
  symbols.otherGroupSize = otherSize > 0 ? otherSize : symbols.firstGroupSize;
  return {tag, std::move(symbols)};
}

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  const auto first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  // The result points into the given text and must not outlive its characters.
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::ranges::equal(a, b, {}, lower, lower);
}

}  // namespace platform
