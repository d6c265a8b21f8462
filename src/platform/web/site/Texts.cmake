# Writes OUT with every character the game's texts can hold, from the files listed in LIST: their
# ASCII is in the fonts anyway, so only the rest (such as a middle dot) is kept.
file(READ ${LIST} files)
set(all "")
foreach(f ${files})
  file(READ ${f} text)
  string(REGEX REPLACE "[ -~\t\r\n]+" "" text "${text}")
  string(APPEND all "${text}")
endforeach()
file(WRITE ${OUT} "${all}\n")
