# Game code reaches SDL, SDL_ttf, SDL_image, SDL_mixer and Box2D only through the engine. The
# engine links them privately, so their include folders never reach a game target; but the system
# folder still holds <SDL2/SDL.h> and <box2d/box2d.h>. For each of their headers this writes a
# stand-in that stops the compile with the reason, and puts those first on a game target's path.
set(LUMEKO_FORBIDDEN_HEADERS ${PROJECT_BINARY_DIR}/forbidden-headers)

function(lumeko_write_forbidden_headers)
  set(reason "#error \"game and content code use SDL and Box2D only through the engine: see Layers in CONTRIBUTING.md\"\n")
  get_target_property(sdl_dirs SDL2::SDL2 INTERFACE_INCLUDE_DIRECTORIES)
  foreach(dir ${sdl_dirs})
    file(GLOB headers RELATIVE ${dir} ${dir}/*.h)
    foreach(header ${headers})
      file(WRITE ${LUMEKO_FORBIDDEN_HEADERS}/${header} "${reason}")
      file(WRITE ${LUMEKO_FORBIDDEN_HEADERS}/SDL2/${header} "${reason}")
    endforeach()
  endforeach()
  get_target_property(box2d_dirs box2d::box2d INTERFACE_INCLUDE_DIRECTORIES)
  foreach(dir ${box2d_dirs})
    file(GLOB_RECURSE headers RELATIVE ${dir} ${dir}/box2d/*.h)
    foreach(header ${headers})
      file(WRITE ${LUMEKO_FORBIDDEN_HEADERS}/${header} "${reason}")
    endforeach()
  endforeach()
endfunction()
lumeko_write_forbidden_headers()

# lumeko_game_layer(target): the target is game, services or content code and may not include those
# headers.
function(lumeko_game_layer target)
  target_include_directories(${target} BEFORE PRIVATE ${LUMEKO_FORBIDDEN_HEADERS})
endfunction()
