# Stored-form declarations, generated at build time.
#
#   vsm_stored(<target> REGISTRE <name> UNITES <folder> DECLS <declaration.toml>...
#              TABLES <table declaration.toml>... TABLES_UNITES <folder>)
#     runs tools/storedgen once over the stored-form declarations (paths
#     relative to the source root), reading the table declarations for the
#     in-memory records, and adds to <target> the generated <F>.cpp of each
#     declaration and the registry <name>.cpp. Generated headers are included as
#     "<folder of the declarations>/<F>.h"; hand-written units as "<UNITES>/<unite>.h".

find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(VSM_STOREDGEN ${CMAKE_SOURCE_DIR}/tools/storedgen/storedgen.py)
if(NOT VSM_GENERATED_DIR)
  set(VSM_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
endif()

function(vsm_stored target)
  cmake_parse_arguments(A "" "REGISTRE;UNITES;TABLES_UNITES" "DECLS;TABLES" ${ARGN})
  list(GET A_DECLS 0 premier)
  get_filename_component(dossier ${premier} DIRECTORY)
  list(GET A_TABLES 0 premiere_table)
  get_filename_component(dossier_tables ${premiere_table} DIRECTORY)
  set(sortie ${VSM_GENERATED_DIR}/${dossier})
  set(sorties ${sortie}/${A_REGISTRE}.h ${sortie}/${A_REGISTRE}.cpp)
  set(sources)
  foreach(decl ${A_DECLS})
    get_filename_component(nom ${decl} NAME_WE)
    list(APPEND sorties ${sortie}/${nom}.h ${sortie}/${nom}.cpp)
    list(APPEND sources ${CMAKE_SOURCE_DIR}/${decl})
  endforeach()
  set(tables)
  foreach(decl ${A_TABLES})
    list(APPEND tables ${CMAKE_SOURCE_DIR}/${decl})
  endforeach()
  add_custom_command(
    OUTPUT ${sorties}
    COMMAND Python3::Interpreter ${VSM_STOREDGEN} ${sortie} ${dossier} ${A_UNITES} ${A_REGISTRE}
            ${dossier_tables} ${A_TABLES_UNITES} ${tables} -- ${sources}
    DEPENDS ${sources} ${tables} ${VSM_STOREDGEN} ${VSM_TABLEGEN}
    COMMENT "Generating the stored forms of ${dossier}"
    VERBATIM)
  target_sources(${target} PRIVATE ${sorties})
  target_include_directories(${target} PUBLIC ${VSM_GENERATED_DIR})
endfunction()
