# Writes CONF, a fontconfig set-up that finds only the fonts in the folders DIRS (a list). Its
# cache lies beside it, so the system's cache is neither read nor written.
get_filename_component(folder ${CONF} DIRECTORY)
file(REMOVE_RECURSE ${folder})
set(dir_lines "")
foreach(dir IN LISTS DIRS)
  string(APPEND dir_lines "  <dir>${dir}</dir>\n")
endforeach()
file(WRITE ${CONF} [[<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
]] "${dir_lines}  <cachedir>${folder}/cache</cachedir>\n</fontconfig>\n")
