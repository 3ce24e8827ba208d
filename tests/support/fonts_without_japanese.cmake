# Writes CONF, a fontconfig set-up that finds only the DejaVu fonts (fonts-dejavu-core), none of
# which covers Japanese. Its cache lies beside it, so the system's cache is neither read nor
# written.
get_filename_component(folder ${CONF} DIRECTORY)
file(REMOVE_RECURSE ${folder})
file(WRITE ${CONF} [[<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
]] "  <cachedir>${folder}/cache</cachedir>\n</fontconfig>\n")
