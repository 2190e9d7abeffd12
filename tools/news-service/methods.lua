-- The news service answers GET and HEAD only. Run by mod_magnet before any
-- handler, so another method never reaches a CGI program or a file, and its
-- request body is never read. (lighttpd itself refuses a GET or HEAD that
-- carries a body, and a body over server.max-request-size.)
local method = lighty.r.req_attr["request.method"]
if method ~= "GET" and method ~= "HEAD" then
  -- A body of our own: for a bare status lighttpd writes its error page and
  -- drops the headers set here.
  lighty.r.resp_header["Allow"] = "GET, HEAD"
  lighty.r.resp_header["Content-Type"] = "text/plain"
  lighty.r.resp_body.set({ "Method Not Allowed\n" })
  return 405
end
