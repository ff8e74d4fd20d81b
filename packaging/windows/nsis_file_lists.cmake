# Writes the installer's file lists from the staged tree (cmake -DSTAGE=DIR -DOUT=FILE -P):
# LETTERKILN_INSTALL_FILES puts every file of DIR under $INSTDIR, and
# LETTERKILN_UNINSTALL_FILES deletes those files and then each of their folders, deepest
# first, only where it is left empty. The uninstaller so removes what the installer put
# there and nothing else, whatever folder the user chose.
if(NOT STAGE OR NOT OUT)
  message(FATAL_ERROR "usage: cmake -DSTAGE=DIR -DOUT=FILE -P nsis_file_lists.cmake")
endif()

# PREFIX and TEXT as one quoted NSIS string; in TEXT, "$" would start a variable and a
# quote would end the string.
function(nsis_string out prefix text)
  string(REPLACE "$" "$$" text "${text}")
  string(REPLACE "\"" "$\\\"" text "${text}")
  set(${out} "\"${prefix}${text}\"" PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${STAGE} ${STAGE}/*)
list(SORT files)
set(install "!macro LETTERKILN_INSTALL_FILES\n")
set(uninstall "!macro LETTERKILN_UNINSTALL_FILES\n")
set(folders)
set(current_folder "-")
foreach(file IN LISTS files)
  get_filename_component(folder "${file}" DIRECTORY)
  string(REPLACE "/" "\\" windows_file "${file}")
  string(REPLACE "/" "\\" windows_folder "${folder}")
  if(NOT folder STREQUAL current_folder)
    set(current_folder "${folder}")
    if(folder STREQUAL "")
      string(APPEND install "  SetOutPath \"$INSTDIR\"\n")
    else()
      nsis_string(target "$INSTDIR\\" "${windows_folder}")
      string(APPEND install "  SetOutPath ${target}\n")
      # Every folder on the way, so that a folder holding only folders goes too.
      while(NOT folder STREQUAL "")
        list(APPEND folders "${folder}")
        get_filename_component(folder "${folder}" DIRECTORY)
      endwhile()
    endif()
  endif()
  nsis_string(source "" "${STAGE}/${file}")
  string(APPEND install "  File ${source}\n")
  nsis_string(target "$INSTDIR\\" "${windows_file}")
  string(APPEND uninstall "  Delete ${target}\n")
endforeach()
list(REMOVE_DUPLICATES folders)
# Deepest first: a longer path of the same tree sorts after its parent.
list(SORT folders)
list(REVERSE folders)
foreach(folder IN LISTS folders)
  string(REPLACE "/" "\\" windows_folder "${folder}")
  nsis_string(target "$INSTDIR\\" "${windows_folder}")
  string(APPEND uninstall "  RMDir ${target}\n")
endforeach()
string(APPEND install "!macroend\n")
string(APPEND uninstall "!macroend\n")
file(WRITE ${OUT} "; Made by nsis_file_lists.cmake from the staged tree.\n${install}${uninstall}")
