# Run by common_check_english's test: lupdate over a copy of the .ts file, then every text in it
# must have its English (ts_table.py --check names the ones that do not).
file(COPY_FILE ${TS} ${COPY})
execute_process(COMMAND ${LUPDATE} ${OPTIONS} ${SOURCES} -ts ${COPY}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed on ${COPY}")
endif()
execute_process(COMMAND ${PYTHON} ${TS_TABLE} --check ${COPY} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "marked texts without English: bring ${TS} up to date (the _lupdate target) and translate them")
endif()
