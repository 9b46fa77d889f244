# The programs look for `assets/` and `fonts/` beside themselves.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/assets SYMBOLIC)

find_file(TEXT_FONT RocknRollOne-Regular.ttf PATHS /usr/share/fonts/truetype/rocknroll REQUIRED)
find_file(ICON_FONT NotoColorEmoji.ttf PATHS /usr/share/fonts/truetype/noto REQUIRED)
configure_file(${TEXT_FONT} fonts/text.ttf COPYONLY)
configure_file(${ICON_FONT} fonts/icons.ttf COPYONLY)
