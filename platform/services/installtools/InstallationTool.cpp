// The installation's tools on this machine, one program under the names
// "UpdateCustomPackage.exe", "ExportToPDF.exe" and "ROMSAgent.exe". Every run
// appends its arguments to NAME.args beside the name it was started under,
// one line per run, the arguments separated by NUL characters. The export
// tool also writes the PDF "outdir/outfilename" of the page "file"; a page it
// cannot read or a PDF it cannot write ends it with exit code 2.

#include <fstream>
#include <iterator>
#include <string>

namespace {

std::string nameOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The value of the argument "option=value", empty when there is none.
std::string optionValue(int argc, char** argv, const std::string& option) {
    const std::string prefix = option + "=";
    for (int k = 1; k < argc; ++k) {
        const std::string argument = argv[k];
        if (argument.rfind(prefix, 0) == 0) return argument.substr(prefix.size());
    }
    return std::string();
}

int exportToPdf(int argc, char** argv) {
    const std::string page = optionValue(argc, argv, "file");
    std::ifstream in(page, std::ios::binary);
    if (!in) return 2;
    const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream pdf(optionValue(argc, argv, "outdir") + "/" + optionValue(argc, argv, "outfilename"),
                      std::ios::binary | std::ios::trunc);
    pdf << "%PDF-1.4\n% converted from " << nameOf(page) << "\n" << html << "\n%%EOF\n";
    return pdf ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string self = argv[0];
    {
        std::ofstream record(self + ".args", std::ios::binary | std::ios::app);
        for (int k = 1; k < argc; ++k) record << (k > 1 ? std::string(1, '\0') : std::string()) << argv[k];
        record << '\n';
        if (!record) return 3;
    }
    return nameOf(self) == "ExportToPDF.exe" ? exportToPdf(argc, argv) : 0;
}
