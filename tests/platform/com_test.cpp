/*
 * Checks the COM layer from the bottom up: the text form of GUIDs, objects that count their
 * references, and a class factory whose entries the server writes to classregistry.ini. The server
 * tests share one path: the fixture points XDG_DATA_HOME at a scratch folder and builds a factory,
 * Initialize acts on the command line, and a newly loaded TClassRegistry shows what reached the
 * disk. The server and the class manager outlive a single test, so the fixture removes its factory
 * and restores the environment afterwards.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <memory>

#include "platform/com/classregistry.h"
#include "platform/com/comclassmanager.h"
#include "platform/com/comerrors.h"
#include "platform/com/comobject.h"
#include "platform/com/comobjectfactory.h"
#include "platform/com/comptr.h"
#include "platform/com/comserver.h"
#include "platform/winapi/programpath.h"
#include "tests/support/test_support.h"

using namespace com;

namespace {

// Virtual inheritance leaves an object with a single IUnknown however many interfaces it offers,
// so a cast to IUnknown stays unambiguous.
class IGreeter : public virtual IUnknown {
 public:
  static constexpr TGUID IID = StringToGUID("{6C1D8E4A-2B3F-4A5C-9D7E-0F1A2B3C4D5E}");
  virtual std::string Greet() = 0;
};

// TGreeter does not implement this interface, which makes it the one to ask for when a refusal is
// expected.
class IUnused : public virtual IUnknown {
 public:
  static constexpr TGUID IID = StringToGUID("{11111111-2222-3333-4444-555555555555}");
};

// Counts how many of its kind are alive, so that a test sees when one frees itself.
class TGreeter : public TComObjectOf<IGreeter> {
 public:
  TGreeter() { ++alive; }
  ~TGreeter() override { --alive; }
  std::string Greet() override { return "hello"; }
  // Shared by all tests in the program, so a test that checks the number sets it to 0 first.
  static inline int alive = 0;
};

}  // namespace

TEST(Guid, ReadsAndWritesTheTextForm) {
  constexpr TGUID id = StringToGUID("{3f2bbc05-40df-11d2-9455-00104bc936ff}");
  // Being constexpr, the text is parsed by the compiler: D1 holds the first eight hex digits and
  // D4[7] the last two. Lower case is accepted, while GUIDToString writes upper case.
  static_assert(id.D1 == 0x3F2BBC05 && id.D4[7] == 0xFF);
  EXPECT_EQ(GUIDToString(id), "{3F2BBC05-40DF-11D2-9455-00104BC936FF}");
  EXPECT_EQ(StringToGUID(GUIDToString(IGreeter::IID)), IGreeter::IID);
  // The bad texts are an empty one, one without braces, one with G as a digit, and one that lacks
  // its first dash but has an extra 0 at the end. The last still has the right 38 characters, so
  // checking the length alone would let it through.
  for (const char* bad : {"", "3F2BBC05-40DF-11D2-9455-00104BC936FF", "{3F2BBC05-40DF-11D2-9455-00104BC936FG}",
                          "{3F2BBC0540DF-11D2-9455-00104BC936FF0}"})
    EXPECT_THROW(StringToGUID(bad), EOleError) << bad;
}

TEST(ComObject, FreesItselfWhenTheLastReferenceIsReleased) {
  TGreeter::alive = 0;
  auto* object = new TGreeter;
  // A new object starts at zero references, so this call makes it 1. That reference keeps the
  // object alive after the smart pointers below are gone.
  EXPECT_EQ(object->AddRef(), 1u);
  {
    TComPtr<IGreeter> greeter = Supports<IGreeter>(object);
    ASSERT_TRUE(greeter);
    EXPECT_EQ(greeter->Greet(), "hello");
    EXPECT_EQ(object->RefCount(), 2u);
    TComPtr<IGreeter> copy = greeter;
    TComPtr<IGreeter> moved = std::move(copy);
    // One reference from AddRef, one from greeter and one from moved. Copying added a reference,
    // while moving only handed it over and left copy empty.
    EXPECT_EQ(object->RefCount(), 3u);
  }
  EXPECT_EQ(object->RefCount(), 1u);
  EXPECT_EQ(TGreeter::alive, 1);
  // Release returns the references that remain; at 0 the object has deleted itself and the pointer
  // must not be used again.
  EXPECT_EQ(object->Release(), 0u);
  EXPECT_EQ(TGreeter::alive, 0);
}

TEST(ComObject, AnswersOnlyTheInterfacesItOffers) {
  TComPtr<TGreeter> object(new TGreeter);
  // Starts as a non-null value so that the check below proves a refused query clears it.
  void* found = reinterpret_cast<void*>(1);
  EXPECT_EQ(object->QueryInterface(IUnused::IID, &found), E_NOINTERFACE);
  EXPECT_EQ(found, nullptr);
  EXPECT_FALSE(Supports<IUnused>(object.Get()));
  EXPECT_EQ(object->QueryInterface(IUnknown::IID, nullptr), E_POINTER);
  TComPtr<IUnknown> unknown = Supports<IUnknown>(object.Get());
  // Asking for IUnknown must give the object's one IUnknown pointer, since COM compares those to
  // tell whether two interfaces belong to the same object.
  EXPECT_EQ(unknown.Get(), static_cast<IUnknown*>(object.Get()));
  // The count is object plus unknown; the refused queries left no reference behind.
  EXPECT_EQ(object->RefCount(), 2u);
  EXPECT_FALSE(Supports<IGreeter>(nullptr));
}

namespace {

constexpr TGUID kClassID = StringToGUID("{3F2BBC05-40DF-11D2-9455-00104BC936FF}");
// Has to name the same GUID as kClassID, in the upper case that GUIDToString writes.
const std::string kClassKey = "CLSID\\{3F2BBC05-40DF-11D2-9455-00104BC936FF}";

// A factory like the program's, with the user's data directory moved to a scratch folder.
class ComServerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedDataHome_ = qgetenv("XDG_DATA_HOME");
    dataHome_ = testsupport::ScratchDir("com_server");
    // Must be in place before a test calls Initialize or UpdateRegistry, or the entries would go
    // to the user's real data directory.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dataHome_));
    factory_ = std::make_unique<TComObjectFactory>(ComServer(), [] { return new TGreeter; }, kClassID,
                                                   "DocHostUIHandler", "Implements DocHostUIHandler",
                                                   ciMultiInstance, tmSingle);
  }
  void TearDown() override {
    // Destroying the factory takes its class out of the shared class manager, so the next test can
    // add its own under the same ID.
    factory_.reset();
    qputenv("XDG_DATA_HOME", savedDataHome_);
  }

  // The program's file name without its last suffix, then the class name: a program file called
  // reader.exe would give reader.DocHostUIHandler.
  static std::string ProgID() {
    return QFileInfo(QString::fromStdString(winapi::ProgramFilePath())).completeBaseName().toStdString() +
           ".DocHostUIHandler";
  }
  // Reads the file anew on each call, so the checks see what was written and not a state held in
  // memory.
  TClassRegistry Loaded() const {
    TClassRegistry registry(dataHome_ + "/classregistry.ini");
    registry.Load();
    return registry;
  }
  bool Registered() const { return Loaded().DefaultValue(kClassKey).has_value(); }

  QByteArray savedDataHome_;
  std::string dataHome_;
  std::unique_ptr<TComObjectFactory> factory_;
};

}  // namespace

TEST_F(ComServerTest, FactoryCarriesTheClassAndMakesANewObjectEachTime) {
  EXPECT_EQ(ComClassManager().GetFactoryFromClassID(kClassID), factory_.get());
  EXPECT_EQ(factory_->ProgID(), ProgID());
  // Both objects are held at once; if the first were freed before the second was made, the two
  // could get the same address.
  TComPtr<TComObject> first(factory_->CreateComObject());
  TComPtr<TComObject> second(factory_->CreateComObject());
  EXPECT_NE(first.Get(), second.Get());
  factory_.reset();
  EXPECT_EQ(ComClassManager().GetFactoryFromClassID(kClassID), nullptr);
}

TEST_F(ComServerTest, StartWritesTheClassEntriesIntoTheUsersDataDirectory) {
  // The result says whether the program should end. An ordinary start goes on running, yet still
  // writes the entries.
  EXPECT_FALSE(ComServer().Initialize({"brevanor"}));
  EXPECT_EQ(ComServer().StartMode(), smStandalone);
  const TClassRegistry registry = Loaded();
  EXPECT_EQ(registry.DefaultValue(kClassKey), "Implements DocHostUIHandler");
  EXPECT_EQ(registry.DefaultValue(kClassKey + "\\LocalServer32"),
            winapi::ProgramFilePath());
  EXPECT_EQ(registry.DefaultValue(kClassKey + "\\ProgID"), ProgID());
  EXPECT_EQ(registry.DefaultValue(ProgID()), "Implements DocHostUIHandler");
  // The entries point both ways: the class key names the ProgID, and the ProgID's key leads back
  // to the class ID.
  EXPECT_EQ(registry.DefaultValue(ProgID() + "\\Clsid"), "{3F2BBC05-40DF-11D2-9455-00104BC936FF}");
}

TEST_F(ComServerTest, SwitchesDecideWhetherTheProgramEndsAndWhatIsWritten) {
  // A switch starts with a slash or a dash, is matched whole and ignores case: -regserver counts,
  // but REGSERVER without a mark and /REGSERVERX are an ordinary start.
  struct Case {
    const char* argument;
    bool ends;
    bool registered;
    TStartMode mode;
  } cases[] = {
      {"/REGSERVER", true, true, smRegServer},       {"-regserver", true, true, smRegServer},
      {"/UnRegServer", true, false, smUnregServer},  {"-UNREGSERVER", true, false, smUnregServer},
      {"/AUTOMATION", false, true, smAutomation},    {"-Embedding", false, true, smAutomation},
      {"REGSERVER", false, true, smStandalone},      {"/REGSERVERX", false, true, smStandalone},
  };
  for (const Case& c : cases) {
    // Each case starts from a registered class, so that removal shows.
    ComServer().UpdateRegistry(true);
    EXPECT_EQ(ComServer().Initialize({"brevanor", c.argument}), c.ends) << c.argument;
    EXPECT_EQ(ComServer().StartMode(), c.mode) << c.argument;
    EXPECT_EQ(Registered(), c.registered) << c.argument;
  }
}

TEST_F(ComServerTest, UnregisteringKeepsOtherClassesAndForeignLines) {
  const std::string path = dataHome_ + "/classregistry.ini";
  {
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // This foreign key is the class's own key with a 2 appended, so removing entries by a mere
    // prefix match would take it along.
    file.write("; kept\r\n[CLSID\\{3F2BBC05-40DF-11D2-9455-00104BC936FF}2]\r\n@=Other\r\nName=x\r\n");
  }
  ComServer().Initialize({"brevanor"});
  EXPECT_TRUE(Registered());
  EXPECT_TRUE(ComServer().Initialize({"brevanor", "/unregserver"}));
  const TClassRegistry registry = Loaded();
  EXPECT_FALSE(registry.DefaultValue(kClassKey + "\\LocalServer32"));
  EXPECT_FALSE(registry.DefaultValue(ProgID() + "\\Clsid"));
  EXPECT_EQ(registry.DefaultValue(kClassKey + "2"), "Other");
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // What remains keeps its order, including the comment and the Name line, but the file is
  // rewritten with plain line feeds in place of CR LF.
  EXPECT_EQ(file.readAll().toStdString(), "; kept\n[CLSID\\{3F2BBC05-40DF-11D2-9455-00104BC936FF}2]\n@=Other\nName=x\n");
}

TEST_F(ComServerTest, AWriteFailureMattersOnlyWhenRegistrationWasAskedFor) {
  // A data directory below a plain file cannot be made, whoever runs the test.
  QFile blocker(QString::fromStdString(dataHome_ + "/file"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dataHome_ + "/file/data"));
  // An ordinary or automation start carries on without its entries. Unregistering also passes over
  // the failure and still ends the program; only /REGSERVER reports it by throwing.
  EXPECT_FALSE(ComServer().Initialize({"brevanor"}));
  EXPECT_FALSE(ComServer().Initialize({"brevanor", "/EMBEDDING"}));
  EXPECT_TRUE(ComServer().Initialize({"brevanor", "/UNREGSERVER"}));
  EXPECT_THROW(ComServer().Initialize({"brevanor", "/REGSERVER"}), EOleRegistrationError);
}

TEST_F(ComServerTest, InternalClassesAreNeverRegistered) {
  // The new factory is built before the assignment destroys the old one, so for a moment two
  // factories carry kClassID.
  factory_ = std::make_unique<TComObjectFactory>(ComServer(), [] { return new TGreeter; }, kClassID,
                                                 "DocHostUIHandler", "Implements DocHostUIHandler",
                                                 ciInternal);
  ComServer().Initialize({"brevanor"});
  EXPECT_FALSE(Registered());
  // An internal class has no ProgID, so there is no name to look it up by.
  EXPECT_EQ(factory_->ProgID(), "");
}
