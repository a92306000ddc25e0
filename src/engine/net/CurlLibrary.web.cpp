// The browser build fetches and parses addresses through the browser
// (HttpClient.web.cpp, AddressParts.web.cpp): it has no libcurl to load, so
// this variant leaves CurlLibrary.cpp out of it.
