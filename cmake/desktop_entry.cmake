# Puts the program into the desktop's menu: a desktop entry that starts the program of
# PROGRAM_FOLDER, and the program's icon, under the user's data folder ($XDG_DATA_HOME, else
# ~/.local/share). The entry's file name comes from the program folder, so installing the same
# folder again replaces its entry and every program folder has one of its own, named after its
# folder unless it is the default one. With STAGE (a packager's staging folder) the one entry and
# the icon go into the stage's share folder below PROGRAM_FOLDER instead, still starting the
# program where the package will put it.
get_filename_component(folder "${PROGRAM_FOLDER}" ABSOLUTE)
if(STAGE)
  set(data_home "${STAGE}${folder}/share")
elseif(IS_ABSOLUTE "$ENV{XDG_DATA_HOME}")
  set(data_home "$ENV{XDG_DATA_HOME}")
else()
  set(data_home "$ENV{HOME}/.local/share")
endif()

string(SHA256 key "${folder}")
string(SUBSTRING "${key}" 0 12 key)
set(entry "${data_home}/applications/pitchlog-${key}.desktop")

set(name "Pitchlog")
if(STAGE)
  set(entry "${data_home}/applications/pitchlog.desktop")
elseif(NOT folder STREQUAL "$ENV{HOME}/.local/share/pitchlog")
  set(name "Pitchlog (${folder})")
endif()

# A string value escapes its backslashes; Exec quotes its argument, escapes ", `, $ and \ in
# it, and doubles %, which would start a field code.
function(desktop_string out value)
  string(REPLACE "\\" "\\\\" value "${value}")
  string(REPLACE "\n" "\\n" value "${value}")
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
set(exec "${folder}/pitchlog")
foreach(c "\\" "\"" "`" "$")
  string(REPLACE "${c}" "\\${c}" exec "${exec}")
endforeach()
string(REPLACE "%" "%%" exec "${exec}")
desktop_string(exec "\"${exec}\"")
desktop_string(try_exec "${folder}/pitchlog")
desktop_string(path "${folder}")
desktop_string(name "${name}")

file(MAKE_DIRECTORY "${data_home}/applications")
file(WRITE "${entry}" "[Desktop Entry]
Type=Application
Name=${name}
Comment=The tournament chart of 32 teams
Icon=pitchlog
TryExec=${try_exec}
Exec=${exec}
Path=${path}
Terminal=false
Categories=Office;
")
file(MAKE_DIRECTORY "${data_home}/icons/hicolor/scalable/apps")
file(COPY_FILE "${ICON}" "${data_home}/icons/hicolor/scalable/apps/pitchlog.svg" ONLY_IF_DIFFERENT)
message(STATUS "Desktop entry: ${entry}")
