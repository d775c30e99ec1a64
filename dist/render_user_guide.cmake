# cmake -DCMARK=cmark-gfm -DREADME=README.md -DOUT=user-guide.html -P render_user_guide.cmake
# The README as one HTML page that needs nothing from the network.
execute_process(COMMAND ${CMARK} --extension table --extension autolink --extension strikethrough
                        --to html ${README}
                OUTPUT_VARIABLE body RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmark-gfm could not render ${README}")
endif()
file(WRITE ${OUT} "<!DOCTYPE html>
<html lang=\"en\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>rp16 User Guide</title>
<style>
body { max-width: 50em; margin: 0 auto; padding: 1em; font-family: sans-serif; line-height: 1.45; }
code, pre { font-family: monospace; background: #f3f3f3; }
pre { padding: 0.6em; overflow-x: auto; }
table { border-collapse: collapse; }
th, td { border: 1px solid #bbb; padding: 0.25em 0.5em; text-align: left; vertical-align: top; }
</style>
</head>
<body>
${body}</body>
</html>
")
