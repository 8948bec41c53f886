// SPDX-License-Identifier: MIT
// The outputs a user names: what is refused before the run, how a picture is written whole, and
// which outputs are one sink.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "ArquivoInteiro.h"
#include "ConflitosDeSaida.h"
#include "Destino.h"

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh folder under /tmp, removed when it ends, where paths can be made, broken
// and counted. A path goes first to TDestino, whose constructor throws EErroDeEscrita when the
// path is refused, and then to EscreverInteiro, which puts the bytes there. TConflitosDeSaida
// takes the request together with destinations already built and tells whether two streams meet in
// one place. The umask and descriptors 0 and 1 belong to the whole process, so the tests that
// change them put them back before checking results.
class Pasta : public ::testing::Test {
protected:
    void SetUp() override
    {
        char modelo[] = "/tmp/casas-saidas-XXXXXX";
        // mkdtemp replaces the X's in place, so the template must be a writable array and holds
        // the real path only after this call.
        ASSERT_NE(::mkdtemp(modelo), nullptr);
        pasta_ = modelo;
    }
    // Links are removed as links, not followed, so the pipes, sockets and dangling links the cases
    // make go with the folder.
    void TearDown() override { fs::remove_all(pasta_); }

    std::string Em(const std::string& nome) const { return (pasta_ / nome).string(); }
    // The stream is a temporary: it closes at the end of the statement, so the text is in the file
    // when this returns. Old contents are replaced.
    static void Gravar(const std::string& caminho, const std::string& texto) { std::ofstream(caminho) << texto; }
    static std::string Ler(const std::string& caminho)
    {
        std::ostringstream s;
        // A missing file and an empty one both read as "".
        s << std::ifstream(caminho).rdbuf();
        return s.str();
    }
    // What the folder holds besides the named files: temporary files left behind.
    std::size_t Arquivos() const
    {
        // The iterator skips "." and ".." but yields other dot names, so a leftover such as
        // ".x.png.XXXXXX" raises the count. The named files count too: one picture and nothing
        // beside it gives 1.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(pasta_), fs::directory_iterator()));
    }

    fs::path pasta_;
};

struct Recusa {
    const char* caso;
    // A function rather than a path, because the folder does not exist yet when the cases are
    // listed.
    std::function<std::string(const std::string& pasta)> preparar; // gives the path to name
    const char* motivo;
};

class Recusados : public Pasta, public ::testing::WithParamInterface<Recusa> {};

TEST_P(Recusados, AreRefusedWithTheirReasonBeforeTheRun)
{
    const std::string caminho = GetParam().preparar(pasta_.string());
    try {
        // Building the destination must be enough to get the refusal; nothing is written in this
        // test.
        TDestino destino(caminho);
        ADD_FAILURE() << "taken: " << caminho;
    } catch (const EErroDeEscrita& e) {
        // The error names the path as the user gave it: for a link, "l.svg" and not the pipe it
        // leads to.
        EXPECT_EQ(e.arquivo, caminho);
        EXPECT_EQ(e.motivo, GetParam().motivo);
    }
}

// The first four reasons are the system's own error texts, compared whole; those for pipes,
// dangling links and sockets are the program's. In NameTooLong the last component is 256 + 4 = 260
// bytes, over the usual limit of 255.
INSTANTIATE_TEST_SUITE_P(
    Casos, Recusados,
    ::testing::Values(
        Recusa{"MissingFolder", [](const std::string& p) { return p + "/none/x.png"; }, "No such file or directory"},
        Recusa{"Folder", [](const std::string& p) { return p; }, "Is a directory"},
        Recusa{"FileAsFolder",
               [](const std::string& p) {
                   std::ofstream(p + "/f") << "x";
                   return p + "/f/x.png";
               },
               "Not a directory"},
        Recusa{"NameTooLong", [](const std::string& p) { return p + "/" + std::string(256, 'n') + ".png"; },
               "File name too long"},
        Recusa{"PipeNobodyReads",
               [](const std::string& p) {
                   ::mkfifo((p + "/fifo.png").c_str(), 0600);
                   // Nothing opens the pipe for reading, so a blocking open for writing would hang
                   // here instead of giving a reason.
                   return p + "/fifo.png";
               },
               "a named pipe that no program reads"},
        Recusa{"LinkToAPipeNobodyReads",
               [](const std::string& p) {
                   ::mkfifo((p + "/fifo").c_str(), 0600);
                   // The link's text is relative, so it resolves from the link's folder and not
                   // from the working directory.
                   fs::create_symlink("fifo", p + "/l.svg");
                   return p + "/l.svg";
               },
               "a named pipe that no program reads"},
        Recusa{"LinkToNothing",
               [](const std::string& p) {
                   fs::create_symlink("missing.svg", p + "/l.svg");
                   return p + "/l.svg";
               },
               "a symbolic link to nothing (it is neither followed nor replaced)"},
        Recusa{"Socket",
               [](const std::string& p) {
                   // bind creates the socket's file, and closing the descriptor leaves that file
                   // behind for the destination to find.
                   const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
                   sockaddr_un endereco{};
                   endereco.sun_family = AF_UNIX;
                   const std::string caminho = p + "/s.svg";
                   // copy adds no terminator; stopping one byte short keeps the last zero of the
                   // cleared structure. The path is about 30 bytes, so it is not cut.
                   caminho.copy(endereco.sun_path, sizeof endereco.sun_path - 1);
                   ::bind(s, reinterpret_cast<const sockaddr*>(&endereco), sizeof endereco);
                   ::close(s);
                   return caminho;
               },
               "a socket, which is not opened as a file"}),
    [](const ::testing::TestParamInfo<Recusa>& i) { return std::string(i.param.caso); });

// The temporary name is a dot, the name and ".XXXXXX", in the same folder: 8 bytes more than the
// name. The limit applies to the last component only, so a longer name is cut to 247 bytes: 1 +
// 247 + 7 = 255, and "/d/" adds the 3.
TEST(NomeTemporario, FitsTheFileSystemHoweverLongTheName)
{
    EXPECT_EQ(NomeTemporario("/d/x.png", 255), "/d/.x.png.XXXXXX");
    EXPECT_EQ(NomeTemporario("x.png", 255), ".x.png.XXXXXX");
    const std::string longo(255, 'n');
    const std::string temporario = NomeTemporario("/d/" + longo, 255);
    EXPECT_EQ(temporario.size(), 3 + 255u) << temporario;
    EXPECT_EQ(temporario.rfind("/d/.nnn", 0), 0u);
    EXPECT_EQ(NomeTemporario("/d/" + std::string(247, 'n'), 255).size(), 3 + 255u); // exactly fits: kept whole
    EXPECT_EQ(NomeTemporario("/d/" + std::string(247, 'n'), 255), "/d/." + std::string(247, 'n') + ".XXXXXX");
}

TEST_F(Pasta, WritesALongestNameWholeAndLeavesNothingBeside)
{
    // 251 + 4 = 255 bytes, a full-length name: a temporary name that added its 8 bytes without
    // cutting would be refused by the file system.
    const std::string caminho = Em(std::string(251, 'n') + ".svg");
    EscreverInteiro(TDestino(caminho), "picture");
    EXPECT_EQ(Ler(caminho), "picture");
    EXPECT_EQ(Arquivos(), 1u);
}

// Each pair is a umask and the mode a new file must get, 0666 without the masked bits: 022 gives
// 0644. A file left as mkstemp makes it would have 0600 under each mask.
class ModoNovo : public Pasta, public ::testing::WithParamInterface<std::pair<mode_t, mode_t>> {};

TEST_P(ModoNovo, ANewFileTakesItsModeFromTheUmask)
{
    const mode_t antes = ::umask(GetParam().first);
    EscreverInteiro(TDestino(Em("novo.svg")), "picture");
    ::umask(antes);
    struct stat estado {};
    ASSERT_EQ(::stat(Em("novo.svg").c_str(), &estado), 0);
    // The mask drops the file type bits, which st_mode holds beside the permissions.
    EXPECT_EQ(estado.st_mode & 07777, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Umasks, ModoNovo,
                         ::testing::Values(std::pair<mode_t, mode_t>{022, 0644}, std::pair<mode_t, mode_t>{077, 0600},
                                           std::pair<mode_t, mode_t>{002, 0664}));

TEST_F(Pasta, AnOldFileKeepsItsModeAndALinkStaysALinkToARenewedTarget)
{
    // 0640 is what none of the usual umasks 022, 077 and 002 gives a new file, so finding it
    // afterwards shows that the mode was carried over.
    Gravar(Em("t.svg"), "old");
    ::chmod(Em("t.svg").c_str(), 0640);
    ASSERT_EQ(::symlink("t.svg", Em("l.svg").c_str()), 0);
    EscreverInteiro(TDestino(Em("l.svg")), "new");
    EXPECT_TRUE(fs::is_symlink(Em("l.svg")));
    EXPECT_EQ(Ler(Em("t.svg")), "new");
    EXPECT_EQ(fs::status(Em("t.svg")).permissions(), fs::perms(0640));
    // The target and the link, with no temporary file left.
    EXPECT_EQ(Arquivos(), 2u);
}

TEST_F(Pasta, AHardLinkedTargetIsCountedSoTheSplitCanBeTold)
{
    Gravar(Em("a.svg"), "old");
    ASSERT_EQ(::link(Em("a.svg").c_str(), Em("b.svg").c_str()), 0);
    const TDestino destino(Em("a.svg"));
    // Names other than the one given: the file has two links, so 1. A path that does not exist yet
    // gives 0, as the last line checks.
    EXPECT_EQ(destino.OutrosNomes(), 1u);
    EscreverInteiro(destino, "new");
    // The new contents reach only the name written to; the other name still leads to the old file.
    EXPECT_EQ(Ler(Em("a.svg")), "new");
    EXPECT_EQ(Ler(Em("b.svg")), "old");
    EXPECT_EQ(TDestino(Em("new.svg")).OutrosNomes(), 0u);
}

TEST_F(Pasta, ADeviceIsWrittenStraight)
{
    const TDestino destino("/dev/null");
    EXPECT_FALSE(destino.Arquivo());
    EXPECT_FALSE(destino.Identidade()); // never one sink with anything
    EXPECT_NO_THROW(EscreverInteiro(destino, "bytes"));
    try {
        // /dev/full opens normally and fails when bytes are written, so this error has to come
        // from the write and not from the check of the path.
        EscreverInteiro(TDestino("/dev/full"), "bytes");
        ADD_FAILURE() << "a full disk taken for a write";
    } catch (const EErroDeEscrita& e) {
        EXPECT_EQ(e.arquivo, "/dev/full");
        EXPECT_EQ(e.motivo, "No space left on device");
    }
}

// Runs `f` with standard input and output on the given descriptors, and gives them back.
template <typename F> auto ComEntradaESaida(int entrada, int saida, F f)
{
    // Text still buffered in stdout would otherwise be flushed later into the substituted
    // descriptor.
    std::fflush(stdout);
    const int entradaAntes = ::dup(STDIN_FILENO), saidaAntes = ::dup(STDOUT_FILENO);
    ::dup2(entrada, STDIN_FILENO);
    ::dup2(saida, STDOUT_FILENO);
    // `f` must return a value and must not throw: an exception would skip the lines that restore
    // the descriptors.
    auto resultado = f();
    ::dup2(entradaAntes, STDIN_FILENO);
    ::dup2(saidaAntes, STDOUT_FILENO);
    ::close(entradaAntes);
    ::close(saidaAntes);
    return resultado;
}

struct Conflito {
    const char* caso;
    TFormato formato;
    const char* rastro;   // or nullptr
    const char* grafico;  // or nullptr
    bool entradaPadrao;   // --actions -
    bool saidaNoTubo;     // standard output a pipe (else /dev/null)
    const char* conflito; // part of the message, or nullptr for none
    bool rastroNaSaida;
};

class Conflitos : public Pasta, public ::testing::WithParamInterface<Conflito> {};

TEST_P(Conflitos, AreFoundByWhatTheDescriptorsAre)
{
    const Conflito& c = GetParam();
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    // Opened for both directions, since it may stand for input and output at once.
    const int nulo = ::open("/dev/null", O_RDWR);
    TPedido pedido;
    pedido.formato = c.formato;
    if (c.rastro)
        pedido.rastro = c.rastro;
    if (c.grafico)
        pedido.grafico = c.grafico;
    if (c.entradaPadrao)
        pedido.arquivoDeAcoes = "-";
    // The destinations are built inside the swap because "/dev/stdout" and "/proc/self/fd/1" mean
    // whatever descriptor 1 is at that moment. The pipe's read end stays open until afterwards, so
    // the pipe is not one that nobody reads.
    const auto [conflito, rastroNaSaida] = ComEntradaESaida(nulo, c.saidaNoTubo ? tubo[1] : nulo, [&] {
        std::unique_ptr<TDestino> rastro, grafico;
        // A trace of "-" is standard output by request and gets no destination; the conflict check
        // sees it in the request itself.
        if (pedido.rastro && *pedido.rastro != "-")
            rastro = std::make_unique<TDestino>(*pedido.rastro);
        if (pedido.grafico)
            grafico = std::make_unique<TDestino>(*pedido.grafico);
        const TConflitosDeSaida saidas(pedido, rastro.get(), grafico.get());
        return std::pair{saidas.Conflito(), saidas.RastroNaSaidaPadrao()};
    });
    ::close(tubo[0]);
    ::close(tubo[1]);
    ::close(nulo);
    if (c.conflito == nullptr)
        EXPECT_FALSE(conflito) << *conflito;
    else if (!conflito)
        ADD_FAILURE() << "no conflict found";
    else
        EXPECT_NE(conflito->find(c.conflito), std::string::npos) << *conflito;
    EXPECT_EQ(rastroNaSaida, c.rastroNaSaida);
}

// "-", "/dev/stdout" and "/proc/self/fd/1" all lead to the same pipe here. Sharing it is a
// conflict only if something else is written there: with TFormato::Nenhum a lone trace or picture
// passes. /dev/null may be shared freely, having no identity.
INSTANTIATE_TEST_SUITE_P(
    Casos, Conflitos,
    ::testing::Values(
        Conflito{"TraceThroughDevStdoutWithJson", TFormato::Json, "/dev/stdout", nullptr, false, true,
                 "mixed with the --format json", true},
        Conflito{"TraceThroughProcFdWithCsv", TFormato::Csv, "/proc/self/fd/1", nullptr, false, true,
                 "mixed with the --format csv", true},
        Conflito{"TraceThroughDevStdoutAlone", TFormato::Nenhum, "/dev/stdout", nullptr, false, true, nullptr, true},
        Conflito{"PictureThroughDevStdoutWithViews", TFormato::Csv, nullptr, "/dev/stdout", false, true,
                 "the --plot file is standard output", false},
        Conflito{"PictureThroughDevStdoutAlone", TFormato::Nenhum, nullptr, "/dev/stdout", false, true, nullptr, false},
        Conflito{"PictureAndTraceOnePipe", TFormato::Nenhum, "-", "/dev/stdout", false, true,
                 "--trace and --plot name the same file", true},
        Conflito{"InputAndOutputBothDevNull", TFormato::Tabela, nullptr, nullptr, true, false, nullptr, false},
        Conflito{"TraceAndOutputBothDevNull", TFormato::Json, "/dev/null", nullptr, false, false, nullptr, false}),
    [](const ::testing::TestParamInfo<Conflito>& i) { return std::string(i.param.caso); });

TEST_F(Pasta, AnInputFileThatIsStandardOutputsToo)
{
    Gravar(Em("acoes.txt"), "scenario\n");
    // One open file serves as input and output, as when a shell reads from a file and appends to
    // it. Unlike /dev/null it is a regular file, so sharing it is a conflict.
    const int arquivo = ::open(Em("acoes.txt").c_str(), O_RDWR | O_APPEND);
    TPedido pedido;
    pedido.arquivoDeAcoes = "-";
    const std::optional<std::string> conflito =
        ComEntradaESaida(arquivo, arquivo, [&] { return TConflitosDeSaida(pedido, nullptr, nullptr).Conflito(); });
    ::close(arquivo);
    ASSERT_TRUE(conflito);
    EXPECT_NE(conflito->find("would write over the actions"), std::string::npos) << *conflito;
}

} // namespace
