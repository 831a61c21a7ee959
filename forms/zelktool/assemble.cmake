# Assembles the main form from its per-page fragments.
#   cmake -DIN=<template> -DOUT=<zelktool.ui> -P assemble.cmake
# A line "<!-- @include NAME -->" is replaced by the file NAME (beside the
# including file), recursively. The output is rewritten only when it changes,
# so uic and the compiler do not rerun for nothing.
if(NOT IN OR NOT OUT)
  message(FATAL_ERROR "assemble.cmake needs -DIN=<template> -DOUT=<output>")
endif()

function(rendivo_expand path depth result)
  if(depth GREATER 8)
    message(FATAL_ERROR "form fragments include each other too deeply at ${path}")
  endif()
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "form fragment not found: ${path}")
  endif()
  get_filename_component(dir "${path}" DIRECTORY)
  file(READ "${path}" text)
  string(REGEX MATCHALL "<!-- @include [A-Za-z0-9_.-]+ -->" includes "${text}")
  math(EXPR next "${depth} + 1")
  foreach(directive IN LISTS includes)
    string(REGEX REPLACE "<!-- @include ([A-Za-z0-9_.-]+) -->" "\\1" name "${directive}")
    rendivo_expand("${dir}/${name}" ${next} part)
    string(REPLACE "${directive}" "${part}" text "${text}")
  endforeach()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

rendivo_expand("${IN}" 0 form)
set(old "")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL form)
  file(WRITE "${OUT}" "${form}")
endif()
