# Runs while installing, once the prefix is final: fills the program's whole path into the desktop entry.

# A relative prefix is taken from the folder that installs, as by the install rules themselves.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
cmake_path(ABSOLUTE_PATH program BASE_DIRECTORY "${prefix}" NORMALIZE)

# Exec is a command line, quoted the way desktop entries quote one, in which % starts a field code.
set(exec "${program}")
foreach(special [[\]] [["]] [[`]] [[$]])
    string(REPLACE "${special}" "\\${special}" exec "${exec}")
endforeach()
string(REPLACE "%" "%%" exec "\"${exec}\"")
# Both keys are strings too, whose own escapes double each backslash.
string(REPLACE [[\]] [[\\]] exec "${exec}")
string(REPLACE [[\]] [[\\]] try_exec "${program}")

configure_file("${entry_template}" "${entry}" @ONLY)
