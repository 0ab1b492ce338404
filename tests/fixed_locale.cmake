# Read by CTest before it starts any test (the build tree's TEST_INCLUDE_FILES):
# the machine's locale out of play. The language the programs pick, the font
# names fontconfig gives (IPA明朝 under Japanese, IPAMincho otherwise), the
# faces it prefers, the default units, and the encoding in which xdotool and
# khal read texts all follow LANG, LC_* and LANGUAGE.
foreach(name IN ITEMS LC_ALL LC_CTYPE LC_NUMERIC LC_TIME LC_COLLATE LC_MONETARY LC_MESSAGES
                      LC_PAPER LC_NAME LC_ADDRESS LC_TELEPHONE LC_MEASUREMENT LC_IDENTIFICATION
                      LANGUAGE)
    unset(ENV{${name}})
endforeach()
set(ENV{LANG} C.UTF-8)
