# Table declarations, generated at build time.
#
#   vsm_tables(<target> REGISTRE <name> UNITES <folder> DECLS <declaration.toml>...)
#     runs tools/tablegen once over the declarations (paths relative to the
#     source root), which form one catalogue, and adds to <target> the generated
#     <F>.cpp of each declaration and the registry <name>.cpp. Generated headers
#     are included as "<folder of the declarations>/<F>.h"; hand-written table
#     units as "<UNITES>/<unite>.h".

find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(VSM_TABLEGEN ${CMAKE_SOURCE_DIR}/tools/tablegen/tablegen.py)
if(NOT VSM_GENERATED_DIR)
  set(VSM_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
endif()

function(vsm_tables target)
  cmake_parse_arguments(A "" "REGISTRE;UNITES" "DECLS" ${ARGN})
  list(GET A_DECLS 0 premier)
  get_filename_component(dossier ${premier} DIRECTORY)
  set(sortie ${VSM_GENERATED_DIR}/${dossier})
  set(sorties ${sortie}/${A_REGISTRE}.h ${sortie}/${A_REGISTRE}.cpp)
  set(sources)
  foreach(decl ${A_DECLS})
    get_filename_component(nom ${decl} NAME_WE)
    list(APPEND sorties ${sortie}/${nom}.h ${sortie}/${nom}.cpp)
    list(APPEND sources ${CMAKE_SOURCE_DIR}/${decl})
  endforeach()
  add_custom_command(
    OUTPUT ${sorties}
    COMMAND Python3::Interpreter ${VSM_TABLEGEN} ${sortie} ${dossier} ${A_UNITES} ${A_REGISTRE} ${sources}
    DEPENDS ${sources} ${VSM_TABLEGEN}
    COMMENT "Generating the tables of ${dossier}"
    VERBATIM)
  target_sources(${target} PRIVATE ${sorties})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "STATIC_LIBRARY")
    target_include_directories(${target} PUBLIC ${VSM_GENERATED_DIR})
  else()
    target_include_directories(${target} PRIVATE ${VSM_GENERATED_DIR})
  endif()
endfunction()
