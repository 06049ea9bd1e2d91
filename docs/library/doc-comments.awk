# SPDX-License-Identifier: MIT
# Doxygen input filter for the ORV headers: their API comments are plain "//" lines above each
# declaration. They are handed to Doxygen as "///" comments; the block after "#pragma once"
# describes the file, licence lines and separator lines stay plain comments. The comments are
# plain text: a backslash in them (a registry path) is not a Doxygen command, and "<AppName>"
# is no HTML tag.
/^\/\/ SPDX-License-Identifier/ { print; next }
/^#pragma once/ { print; state = "file"; next }
state == "file" && /^\/\// {
    if (!started) { print "/// \\file"; started = 1 }
    sub(/^\/\/ ?/, "")
    gsub(/\\/, "\\\\\\\\")
    gsub(/[<>]/, "\\\\&")
    print "/// " $0
    next
}
state == "file" { state = "body" }
/^[ \t]*\/\/ *-+ *$/ { print; next }
/^[ \t]*\/\/ ?-{2,}/ { print; next }
{
    line = $0
    if (line ~ /^[ \t]*\/\/( |$)/) {
        gsub(/\\/, "\\\\\\\\", line)
        gsub(/[<>]/, "\\\\&", line)
        sub(/\/\//, "///", line)
    }
    print line
}
