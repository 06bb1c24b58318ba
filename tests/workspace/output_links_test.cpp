// Links on the way to an output, followed as the kernel follows them, and the
// links of shared sticky folders (/tmp) that another user may have left to send
// a save run as root to a file of its choosing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "tests/workspace/save_file_fixture.h"
#include "workspace/file_io.h"
#include "workspace/output_path.h"

namespace nodra {
namespace {

namespace fs = std::filesystem;
using testing::SaveFile;

// Both ids must differ from each other and from root, or the ownership cases would merge. They
// need no accounts, since chown takes the bare number.
constexpr uid_t kOtherUser = 4242;
constexpr uid_t kThirdUser = 4343;

// A link is refused only when its folder is both sticky and writable by others, and its owner is
// neither the user saving nor the folder's owner. The rows change one of these conditions at a
// time.
TEST_F(SaveFile, ALinkInASharedStickyFolderIsFollowedOnlyWhenItsOwnerMayLeadThere) {
  if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another user needs the super-user";
  const uid_t me = ::geteuid();
  fs::create_directory(path("privada"));
  // The mode is set explicitly because the one given at creation passes through the umask.
  ASSERT_EQ(::chmod(path("privada").c_str(), 0700), 0);
  const std::string secret = path("privada/secreto");
  struct Case {
    const char* what;
    mode_t folderMode;
    uid_t folderOwner, linkOwner;
    bool throughAFolderLink;  // the link names the folder, not the file
    bool followed;
  } cases[] = {
      {"another user's link in /tmp", 01777, me, kOtherUser, false, false},
      {"another user's link to a folder in /tmp", 01777, me, kOtherUser, true, false},
      {"a link the folder's owner made", 01777, kThirdUser, kThirdUser, false, true},
      {"my own link", 01777, kThirdUser, me, false, true},
      {"a folder anyone may write but not sticky", 0777, me, kOtherUser, false, true},
      {"a sticky folder only its owner writes", 01755, me, kOtherUser, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row starts from known contents, so a refused save shows as the old text still in place.
    SaveFileAtomically(secret, "lo de root");
    // This removes the link of the previous row without following it, so the secret file survives.
    fs::remove_all(path("compartida"));
    fs::create_directory(path("compartida"));
    ASSERT_EQ(::chown(path("compartida").c_str(), c.folderOwner, 0), 0);
    ASSERT_EQ(::chmod(path("compartida").c_str(), c.folderMode), 0);
    const std::string link = path("compartida/salida.txt");
    // A relative target is read from the folder that holds the link, hence the "../".
    ASSERT_EQ(::symlink(c.throughAFolderLink ? "../privada" : "../privada/secreto", link.c_str()), 0);
    // lchown changes the link itself; chown would follow it and give away the private file or
    // folder.
    ASSERT_EQ(::lchown(link.c_str(), c.linkOwner, 0), 0);

    const std::string name = c.throughAFolderLink ? link + "/secreto" : link;
    const std::string message = messageOfSave(name, "lo que eligió otro");
    if (c.followed) {
      EXPECT_EQ(message, "no error");
      EXPECT_EQ(ReadFileBytes(secret, 100), "lo que eligió otro");
    } else {
      // The message names the link that stopped the save, even when it is only a folder on the way
      // to the file.
      EXPECT_EQ(message,
                "El enlace simbólico " + link + " es de otro usuario y está en una carpeta compartida: no se sigue");
      EXPECT_EQ(ReadFileBytes(secret, 100), "lo de root");
    }
    EXPECT_TRUE(fs::is_symlink(link));
    // Followed or refused, a save must leave no temporary file beside the target.
    EXPECT_EQ(entriesOf(path("privada")), std::vector<std::string>{"secreto"});
  }
}

TEST(ResolveOutputPath, FollowsEveryLinkOnTheWayAsTheKernelDoes) {
  std::string pattern = (fs::temp_directory_path() / "nodra-links-XXXXXX").string();
  ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
  // The temporary folder may itself be reached through a link; without its canonical form the
  // expected paths could differ from the resolved ones.
  const fs::path root = fs::canonical(pattern);
  fs::create_directories(root / "datos/sub");
  fs::create_directory_symlink("datos/sub", root / "atajo");          // a link to a folder
  fs::create_symlink("../atajo/../nuevo.txt", root / "datos/rodeo");  // ".." after a link: its target's parent
  fs::create_symlink(root / "datos/rodeo", root / "cadena");          // absolute, to another link
  // The chain "cadena" leads to datos/rodeo, then to ../atajo/../nuevo.txt. There atajo becomes
  // datos/sub, whose parent is datos, giving datos/nuevo.txt. Cancelling "atajo/.." as text would
  // wrongly give nuevo.txt in the root.
  struct {
    std::string given, resolved;
  } cases[] = {
      {(root / "atajo/x.txt").string(), (root / "datos/sub/x.txt").string()},
      {(root / "atajo/../y.txt").string(), (root / "datos/y.txt").string()},
      {(root / "cadena").string(), (root / "datos/nuevo.txt").string()},
      {(root / "datos/./sub/../z.txt").string(), (root / "datos/z.txt").string()},
  };
  for (const auto& c : cases) {
    const ResolvedOutput resolved = ResolveOutputPath(c.given);
    EXPECT_EQ(resolved.path, c.resolved) << c.given;
    EXPECT_FALSE(resolved.kernelFollows) << c.given;
  }
  // On Linux this name leads through /proc to an open descriptor, possibly a pipe with no path, so
  // following it is left to the kernel.
  EXPECT_TRUE(ResolveOutputPath("/dev/stdout").kernelFollows);
  fs::remove_all(root);
}

}  // namespace
}  // namespace nodra
