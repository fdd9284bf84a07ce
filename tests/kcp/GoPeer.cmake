# corvane_go_kcp_peer(<target-that-needs-it> <output-path>): builds the kcp-go test
# peer offline in GOPATH mode against Debian's packaged source. Cache and home live in
# the build folder so this works as any user on a clean machine. Defines
# KCP_GO_PEER="<path>" on the target when go and the package are there.
function(corvane_go_kcp_peer target peer)
  find_program(CORVANE_GO go)
  if(NOT CORVANE_GO OR NOT EXISTS /usr/share/gocode/src/github.com/xtaci/kcp-go)
    return()
  endif()
  set(source ${PROJECT_SOURCE_DIR}/tests/kcp/gopeer/main.go)
  get_filename_component(dir ${peer} DIRECTORY)
  add_custom_command(OUTPUT ${peer}
    COMMAND ${CMAKE_COMMAND} -E env GO111MODULE=off GOPATH=/usr/share/gocode
            GOCACHE=${dir}/gocache HOME=${dir} GOFLAGS= CGO_ENABLED=0
            ${CORVANE_GO} build -o ${peer} ${source}
    DEPENDS ${source}
    COMMENT "Building the kcp-go test peer")
  add_custom_target(${target}_go_peer DEPENDS ${peer})
  add_dependencies(${target} ${target}_go_peer)
  target_compile_definitions(${target} PRIVATE KCP_GO_PEER="${peer}")
endfunction()
