# Lists that the build shares with the program's sources are written once, in
# the source, and read from it here.

# Sets `out` to the first group of `regex` in each line of `file` that
# matches it, in the order of the lines; CMake runs again when the file
# changes.
function(skin_names_from_source out file regex)
  file(STRINGS ${file} lines REGEX "${regex}")
  set(names)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE ".*${regex}.*" "\\1" name "${line}")
    list(APPEND names ${name})
  endforeach()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  set(${out} ${names} PARENT_SCOPE)
endfunction()
