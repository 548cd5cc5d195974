# Reads the #include lines of every source under SOURCE_DIR and fails, naming the file and
# the line, on each include that reaches a folder its own folder may not use. It reads text
# only, so it runs even when a wrong include breaks the build.
#
#   cmake -DSOURCE_DIR=<src> -P check_layers.cmake

cmake_minimum_required(VERSION 3.21)

# Which folders of src/ each folder may include, besides itself. Layers point one way:
# widget-free libraries know no window; dialogs/, wizard/ and editors/ never reach browser/
# or app/; browser/ never reaches app/.
set(allowed_state "")
set(allowed_policy "")
set(allowed_timelimit "state")
set(allowed_editors "policy;state")
set(allowed_services "state")
set(allowed_central "state")
set(allowed_platform "services;state")
set(allowed_widgets "editors;platform;services;state")
set(allowed_dialogs "widgets;editors;platform;services;timelimit;policy;central;state")
set(allowed_wizard "dialogs;widgets;editors;platform;services;timelimit;policy;state")
set(allowed_browser "platform;services;timelimit;policy;state")
set(allowed_app
    "browser;wizard;dialogs;widgets;editors;platform;services;timelimit;policy;central;state")
set(layers state policy timelimit editors services central platform widgets dialogs wizard
    browser app)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "Give -DSOURCE_DIR=<folder of the sources>")
endif()

set(failures 0)
file(GLOB folders RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
foreach(folder IN LISTS folders)
  if(NOT IS_DIRECTORY ${SOURCE_DIR}/${folder})
    continue()
  endif()
  if(NOT folder IN_LIST layers)
    message("${SOURCE_DIR}/${folder}: a folder the layer table does not know")
    math(EXPR failures "${failures} + 1")
    continue()
  endif()
  set(permitted ${folder} ${allowed_${folder}})
  file(GLOB_RECURSE sources ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(source IN LISTS sources)
    file(STRINGS ${source} lines)
    set(number 0)
    foreach(line IN LISTS lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]([A-Za-z0-9_]+)/")
        set(target ${CMAKE_MATCH_1})
        if(target IN_LIST layers AND NOT target IN_LIST permitted)
          message("${source}:${number}: ${folder}/ may not include ${target}/: ${line}")
          math(EXPR failures "${failures} + 1")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} include(s) against the layers")
endif()
message("Every include follows the layers")
