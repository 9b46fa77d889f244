#pragma once

/// Expands `macro(context, item)` once for every further argument, up to 256 of them.
#define ENGINE_FOR_EACH(macro, context, ...) \
  __VA_OPT__(ENGINE_RESCAN_256(ENGINE_FOR_EACH_STEP(macro, context, __VA_ARGS__)))

/// Strips the parentheses from an item: `ENGINE_UNPACK item`.
#define ENGINE_UNPACK(...) __VA_ARGS__

/// Calls `macro` after its arguments have been expanded, so that an unpacked item counts as several.
#define ENGINE_APPLY(macro, ...) macro(__VA_ARGS__)

#define ENGINE_FOR_EACH_STEP(macro, context, item, ...) \
  macro(context, item) __VA_OPT__(ENGINE_FOR_EACH_AGAIN ENGINE_PARENTHESES(macro, context, __VA_ARGS__))
#define ENGINE_FOR_EACH_AGAIN() ENGINE_FOR_EACH_STEP
#define ENGINE_PARENTHESES ()
#define ENGINE_RESCAN_256(...) \
  ENGINE_RESCAN_64(ENGINE_RESCAN_64(ENGINE_RESCAN_64(ENGINE_RESCAN_64(__VA_ARGS__))))
#define ENGINE_RESCAN_64(...) \
  ENGINE_RESCAN_16(ENGINE_RESCAN_16(ENGINE_RESCAN_16(ENGINE_RESCAN_16(__VA_ARGS__))))
#define ENGINE_RESCAN_16(...) ENGINE_RESCAN_4(ENGINE_RESCAN_4(ENGINE_RESCAN_4(ENGINE_RESCAN_4(__VA_ARGS__))))
#define ENGINE_RESCAN_4(...) ENGINE_RESCAN_1(ENGINE_RESCAN_1(ENGINE_RESCAN_1(ENGINE_RESCAN_1(__VA_ARGS__))))
#define ENGINE_RESCAN_1(...) __VA_ARGS__
