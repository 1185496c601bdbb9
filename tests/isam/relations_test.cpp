// Relations between drivers on two tables: customers (the master) and their orders (dependent records that name
// their customer by the customer's automatic number).
#include "isam/driver.h"
#include "isam/linkkey.h"
#include "isam_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

using namespace tavrel::isam;
using namespace isamtest;

namespace {

int32_t at(const uint8_t* b, int off)
{
    return int32_t(uint32_t(b[off]) | uint32_t(b[off + 1]) << 8 | uint32_t(b[off + 2]) << 16 |
                   uint32_t(b[off + 3]) << 24);
}

void set(std::vector<uint8_t>& b, int off, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[size_t(off + i)] = uint8_t(uint32_t(v) >> (8 * i));
}

// Customer: number at 4, name at 8. Key 1: the link form of the number.
std::string customerKey(const uint8_t* r, uint16_t)
{
    return LinkToKey(at(r, 4));
}

// Order: number at 4, customer number at 8, text at 12. Key 1: its own number; key 2: customer, then order.
std::string orderKey(const uint8_t* r, uint16_t k)
{
    return k == 1 ? LinkToKey(at(r, 4)) : LinkToKey(at(r, 8)) + LinkToKey(at(r, 4));
}

constexpr int CustomerField = 8; // where an order keeps its customer's number

struct Relations : ::testing::Test
{
    MemFileSystem fs;
    CountingClock clock;
    FixedRandom rnd;
    IsamEngine e{fs, clock, rnd};
    IsamShell sh{e};
    std::unique_ptr<IFDriver> customers, orders;

    void SetUp() override
    {
        sh.ProgramPath = "/d/";
        sh.SetYesNoRequest([](const std::string&, IFDUserMsgType) { return true; });
        sh.IFDInitIsam(2, 16, 32);
        ASSERT_TRUE(sh.IsamInitialized());
        customers = std::make_unique<IFDriver>(sh);
        ASSERT_TRUE(customers->InitEMS("Kunden", "KUNDEN", false, false, false, true, 32, 1, 32, customerKey, 4));
        customers->IFDDefineKey(1, 5, false);
        customers->IFDSetAutoKey(1, 4);
        orders = std::make_unique<IFDriver>(sh);
        ASSERT_TRUE(orders->InitEMS("Auftraege", "AUFTRAG", false, false, false, true, 32, 2, 32, orderKey, 4));
        orders->IFDDefineKey(1, 5, false);
        orders->IFDDefineKey(2, 10, false);
        orders->IFDSetAutoKey(1, 4);
    }
    void TearDown() override
    {
        if (orders) orders->Destroy();
        customers->Destroy();
    }

    int32_t addCustomer(const std::string& name)
    {
        auto& w = customers->WorkBuffer;
        std::fill(w.begin(), w.end(), 0);
        std::memcpy(w.data() + 8, name.data(), name.size());
        customers->IFDAddRec();
        EXPECT_EQ(sh.IFDErrorClass, 0) << name;
        return at(w.data(), 4);
    }
    void addOrder(int32_t customer, const std::string& text)
    {
        auto& w = orders->WorkBuffer;
        std::fill(w.begin(), w.end(), 0);
        set(w, CustomerField, customer);
        std::memcpy(w.data() + 12, text.data(), text.size());
        orders->IFDAddRec();
    }
    void relate(bool automatic = true)
    {
        orders->IFDSetRelationDriver(customers.get(), 1, CustomerField, 2, automatic);
    }
    static std::string text(const std::vector<uint8_t>& b, size_t off)
    {
        const char* p = reinterpret_cast<const char*>(b.data() + off);
        return std::string(p, strnlen(p, b.size() - off));
    }
    std::string name() const { return text(customers->WorkBuffer, 8); }
    int32_t topError() const { return sh.ActiveDebugStack->ErrorStack[0].Error; }
};

TEST_F(Relations, ReadingAnOrderFetchesItsCustomer)
{
    const int32_t meier = addCustomer("Meier");
    const int32_t schulz = addCustomer("Schulz");
    relate();
    addOrder(schulz, "Antenne");
    addOrder(meier, "Kabel");
    addOrder(0, "ohne Kunde");
    addOrder(77, "Kunde fehlt");
    ASSERT_EQ(orders->IFDUsedRecs(), 4);

    const struct
    {
        const char* text;
        LastLinkResult link;
        const char* customer; // in the customer driver afterwards
    } walk[] = {{"Antenne", LinkOk, "Schulz"},
                {"Kabel", LinkOk, "Meier"},
                {"ohne Kunde", LinkNotReq, "Meier"},
                {"Kunde fehlt", LinkFailed, "Meier"}};
    orders->IFDFirstRec(1);
    for (const auto& w : walk) {
        ASSERT_EQ(sh.IFDErrorClass, 0) << w.text << ": a failed fetch leaves the read successful";
        EXPECT_EQ(text(orders->WorkBuffer, 12), w.text);
        EXPECT_EQ(customers->IFDGetLastLinkOp(), w.link) << w.text;
        EXPECT_EQ(name(), w.customer) << w.text;
        orders->IFDNextRec(1);
    }
    EXPECT_EQ(sh.IFDErrorClass, 1); // the end of the key

    // Without the automatic fetch nothing follows a read, but the explicit fetch still works.
    sh.IFDAutoLink = false;
    orders->IFDFirstRec(1);
    EXPECT_EQ(name(), "Meier");
    EXPECT_FALSE(orders->IFDCheckLinkOk(customers.get(), false));
    orders->IFDGetRelations();
    EXPECT_EQ(name(), "Schulz");
    EXPECT_TRUE(orders->IFDCheckLinkOk(customers.get(), false));
    sh.IFDAutoLink = true;
    // A relation switched to manual is fetched only on request.
    orders->IFDSetRelationDriverLinkOption(customers.get(), false);
    orders->IFDNextRec(1);
    EXPECT_EQ(name(), "Schulz");
    orders->IFDGetRelationTo(customers.get(), false);
    EXPECT_EQ(name(), "Meier");
}

TEST_F(Relations, ASecondLinkFetchesItsCustomerBesideTheFirst)
{
    const int32_t meier = addCustomer("Meier");
    const int32_t schulz = addCustomer("Schulz");
    relate();
    constexpr int InvoiceField = 16; // the customer who pays
    orders->IFDSetSecondaryRelation(customers.get(), InvoiceField, 0);
    ASSERT_EQ(sh.IFDErrorClass, 0);
    auto& w = orders->WorkBuffer;
    std::fill(w.begin(), w.end(), 0);
    set(w, CustomerField, meier);
    set(w, InvoiceField, schulz);
    orders->IFDAddRec();
    ASSERT_EQ(sh.IFDErrorClass, 0);
    EXPECT_EQ(customers->IFDGetSecondaryLinkBuffer(), nullptr);

    orders->IFDFirstRec(1);
    ASSERT_EQ(sh.IFDErrorClass, 0);
    EXPECT_EQ(name(), "Meier"); // the first link into the work buffer
    ASSERT_EQ(customers->IFDGetSecondaryLinkLen(), 32);
    const uint8_t* second = customers->IFDGetSecondaryLinkBuffer();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(second + 8)), "Schulz");
    EXPECT_TRUE(orders->IFDCheckLinkOk(customers.get(), true));
    EXPECT_TRUE(orders->IFDCheckLinkOk(customers.get(), false));
    // A payer that does not exist is recorded on the master; the read itself succeeds.
    set(w, InvoiceField, 999);
    orders->IFDChangeRec();
    ASSERT_EQ(sh.IFDErrorClass, 0);
    orders->IFDFirstRec(1);
    EXPECT_EQ(sh.IFDErrorClass, 0);
    EXPECT_EQ(customers->IFDGetLastLinkOp(), LinkSecondaryFailed);
    EXPECT_EQ(name(), "Meier");
}

TEST_F(Relations, TheSecondLinkFetchesIntoTheCallersBufferUntilItIsReset)
{
    const int32_t meier = addCustomer("Meier");
    const int32_t schulz = addCustomer("Schulz");
    const int32_t bauer = addCustomer("Bauer");
    relate();
    constexpr int InvoiceField = 16;
    orders->IFDSetSecondaryRelation(customers.get(), InvoiceField, 0);
    auto& w = orders->WorkBuffer;
    std::fill(w.begin(), w.end(), 0);
    set(w, CustomerField, meier);
    set(w, InvoiceField, schulz);
    orders->IFDAddRec();
    ASSERT_EQ(sh.IFDErrorClass, 0);

    // A buffer of the record's length and one cut short: the short one gets no byte beyond its size.
    for (const size_t size : {size_t(32), size_t(10)}) {
        SCOPED_TRACE(size);
        std::vector<uint8_t> mine(40, 0xAA);
        customers->IFDSetSecondaryLinkBuffer(mine.data(), size);
        ASSERT_EQ(sh.IFDErrorClass, 0);
        orders->IFDFirstRec(1);
        ASSERT_EQ(sh.IFDErrorClass, 0);
        EXPECT_EQ(customers->IFDGetSecondaryLinkBuffer(), mine.data());
        EXPECT_EQ(at(mine.data(), 4), schulz);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(mine.data() + 8), 2), "Sc");
        EXPECT_EQ(size_t(std::count(mine.begin() + long(size), mine.end(), 0xAA)), 40 - size);
        EXPECT_TRUE(orders->IFDCheckLinkOk(customers.get(), true));
        EXPECT_EQ(name(), "Meier");

        // After the reset the caller's buffer stays as it is and the driver's own buffer takes the records.
        customers->IFDResetSecondaryLinkBuffer();
        set(w, InvoiceField, bauer);
        orders->IFDChangeRec();
        ASSERT_EQ(sh.IFDErrorClass, 0);
        orders->IFDFirstRec(1);
        ASSERT_EQ(sh.IFDErrorClass, 0);
        EXPECT_EQ(at(mine.data(), 4), schulz);
        const uint8_t* own = customers->IFDGetSecondaryLinkBuffer();
        ASSERT_NE(own, nullptr);
        EXPECT_NE(own, mine.data());
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(own + 8)), "Bauer");
        set(w, InvoiceField, schulz);
        orders->IFDChangeRec();
        ASSERT_EQ(sh.IFDErrorClass, 0);
    }
}

TEST_F(Relations, AnOrderForACustomerThatDoesNotExistIsRefusedWhenTheLinksAreChecked)
{
    const int32_t meier = addCustomer("Meier");
    relate();
    orders->IFDSetCheckRelations(true);
    addOrder(meier + 1, "falsch");
    EXPECT_EQ(sh.IFDErrorClass, 1);
    EXPECT_EQ(topError(), 12372);
    EXPECT_EQ(orders->IFDUsedRecs(), 0);
    addOrder(0, "ohne Kunde"); // no link: nothing to check
    EXPECT_EQ(sh.IFDErrorClass, 0);
    addOrder(meier, "richtig");
    EXPECT_EQ(sh.IFDErrorClass, 0);
    EXPECT_EQ(orders->IFDUsedRecs(), 2);
    // A change to a link that leads nowhere is refused as well; the stored record stays.
    set(orders->WorkBuffer, CustomerField, 999);
    orders->IFDChangeRec();
    EXPECT_EQ(topError(), 12372);
    orders->IFDSearchRec(2, LinkToKey(meier));
    EXPECT_EQ(sh.IFDErrorClass, 0);
    EXPECT_EQ(at(orders->WorkBuffer.data(), CustomerField), meier);
    // Without the check the same order goes in.
    orders->IFDSetCheckRelations(false);
    addOrder(meier + 1, "falsch");
    EXPECT_EQ(sh.IFDErrorClass, 0);
}

TEST_F(Relations, ACustomerWithOrdersIsNotDeletedWhileDependentsAreChecked)
{
    const int32_t meier = addCustomer("Meier");
    const int32_t schulz = addCustomer("Schulz");
    relate();
    addOrder(meier, "Kabel");
    customers->IFDSetCheckDepExOnDelete(true);
    EXPECT_TRUE(customers->IFDGetCheckDepExOnDelete());

    customers->IFDFindRec(1, LinkToKey(meier));
    EXPECT_EQ(customers->IFDDependentExist(), orders.get());
    customers->IFDDeleteRec(IPNone);
    EXPECT_EQ(sh.IFDErrorClass, 1);
    EXPECT_EQ(topError(), 12353);
    EXPECT_EQ(customers->IFDUsedRecs(), 2);

    customers->IFDFindRec(1, LinkToKey(schulz));
    EXPECT_EQ(customers->IFDDependentExist(), nullptr);
    customers->IFDDeleteRec(IPNone);
    EXPECT_EQ(sh.IFDErrorClass, 0);

    // Once the order is gone the customer goes too.
    orders->IFDFirstRec(1);
    orders->IFDDeleteRec(IPNone);
    ASSERT_EQ(sh.IFDErrorClass, 0);
    customers->IFDFindRec(1, LinkToKey(meier));
    customers->IFDDeleteRec(IPNone);
    EXPECT_EQ(sh.IFDErrorClass, 0);
    EXPECT_EQ(customers->IFDUsedRecs(), 0);
}

// The error entries of the relation checks name the operation, the innermost step, the place and the driver.
TEST_F(Relations, TheErrorEntriesOfTheRelationChecksNameTheirStep)
{
    struct Expected
    {
        int32_t error;
        uint16_t mainProc;
        uint16_t subProc;
        int32_t place;
        IFDriver* driver;
    };
    auto check = [&](const Expected& x) {
        const ErrorEntry& got = sh.ActiveDebugStack->ErrorStack[sh.ActiveDebugStack->GetMaxErrorIndex() - 1];
        EXPECT_EQ(got.Error, x.error);
        EXPECT_EQ(got.MainProc, x.mainProc) << x.error;
        EXPECT_EQ(got.SubProc, x.subProc) << x.error;
        EXPECT_EQ(got.SubNr, x.place) << x.error;
        EXPECT_EQ(got.ErrorDriverPtr, x.driver) << x.error;
    };
    const int32_t meier = addCustomer("Meier");
    relate();
    addOrder(meier, "Kabel");
    ASSERT_EQ(sh.IFDErrorClass, 0);

    // A link to a master record that does not exist: the link check, on the master.
    orders->IFDSetCheckRelations(true);
    addOrder(meier + 1, "falsch");
    ASSERT_EQ(sh.IFDErrorClass, 1);
    check({12372, 0x400E, 210, 2, customers.get()});
    orders->IFDSetCheckRelations(false);

    // A master with dependents is not deleted: the deletion's own step.
    customers->IFDSetCheckDepExOnDelete(true);
    customers->IFDFindRec(1, LinkToKey(meier));
    customers->IFDDeleteRec(IPNone);
    ASSERT_EQ(sh.IFDErrorClass, 1);
    check({12353, 0x400D, 186, 5, customers.get()});
    customers->IFDSetCheckDepExOnDelete(false);

    // No relation to remove.
    orders->IFDRemoveRelationDriver(orders.get());
    ASSERT_GT(sh.IFDErrorClass, 0);
    check({12338, 0x103B, 0, 2, orders.get()});

    // The search for dependents finds a relation without a derived key.
    orders->IFDRemoveRelationDriver(customers.get());
    ASSERT_EQ(sh.IFDErrorClass, 0);
    orders->IFDSetRelationDriver(customers.get(), 1, CustomerField, 0, false);
    ASSERT_EQ(sh.IFDErrorClass, 0);
    customers->IFDFindRec(1, LinkToKey(meier));
    try {
        customers->IFDDependentExist();
    } catch (const EDBError&) {
    }
    check({28731, 0x1045, 196, 1, customers.get()});
}

TEST_F(Relations, TheCheckOfDependentsNeedsADerivedKeyOnEveryRelation)
{
    orders->IFDSetRelationDriver(customers.get(), 1, CustomerField, 0, false);
    EXPECT_THROW(customers->IFDSetCheckDepExOnDelete(true), EDBError);
    EXPECT_EQ(topError(), 28751);
    EXPECT_FALSE(customers->IFDGetCheckDepExOnDelete());
    // And a relation without a derived key is refused by a master that checks its dependents.
    orders->IFDRemoveRelationDriver(customers.get());
    customers->IFDSetCheckDepExOnDelete(true);
    EXPECT_THROW(orders->IFDSetRelationDriver(customers.get(), 1, CustomerField, 0, false), EDBError);
    EXPECT_EQ(topError(), 28750);
}

TEST_F(Relations, TheRelationQueriesDescribeBothSides)
{
    relate();
    EXPECT_TRUE(customers->IFDIsRootDriver());
    EXPECT_FALSE(orders->IFDIsRootDriver());
    EXPECT_TRUE(orders->IFDIsRelated(customers.get()));
    EXPECT_FALSE(customers->IFDIsRelated(orders.get()));
    EXPECT_EQ(orders->IFDGetNextRelationDriver(nullptr), customers.get());
    EXPECT_EQ(orders->IFDGetNextRelationDriver(customers.get()), nullptr);
    EXPECT_EQ(customers->IFDGetNextDependentDriver(nullptr), orders.get());
    EXPECT_EQ(customers->IFDGetNextDependentDriver(orders.get()), nullptr);
    EXPECT_EQ(orders->IFDGetRelationKeyNr(customers.get()), 1);
    EXPECT_EQ(orders->IFDGetDerivedKeyNr(customers.get()), 2);
    const int32_t meier = addCustomer("Meier");
    std::string key;
    uint16_t keyNr = 0;
    orders->IFDGetDerivedKeyAndNr(customers.get(), key, keyNr);
    EXPECT_EQ(key, LinkToKey(meier)); // where the orders of the current customer begin in key 2
    EXPECT_EQ(keyNr, 2);
    EXPECT_TRUE(orders->IFDGetRelationDriverLinkOption(customers.get()));
    RelationDescRec r;
    orders->IFDGetRelationDescrRec(customers.get(), r);
    EXPECT_EQ(r.RelationDPtr, customers.get());
    EXPECT_EQ(r.DerivedKey, CustomerField);
    EXPECT_EQ(orders->IFDCutAutoRelation(customers.get()), orders.get());
    EXPECT_FALSE(orders->IFDGetRelationDriverLinkOption(customers.get()));

    // The master is not destroyed while an order table points to it.
    EXPECT_THROW(customers->Destroy(), EDBError);
    EXPECT_EQ(topError(), 28723);
    EXPECT_TRUE(customers->IFDValid());
    orders->IFDRemoveRelationDriver(customers.get());
    EXPECT_EQ(sh.IFDErrorClass, 0);
    orders->IFDRemoveRelationDriver(customers.get());
    EXPECT_EQ(sh.IFDErrorClass, 1);
    EXPECT_EQ(topError(), 12338);
    EXPECT_FALSE(customers->IFDIsRootDriver());
}

TEST_F(Relations, ARelationThatCannotWorkIsRefusedWithItsReason)
{
    IFDriver notes(sh); // a third table whose key 1 is not a bare link and whose key 2 allows duplicates
    ASSERT_TRUE(notes.InitEMS(
        "Notizen", "NOTIZ", false, false, false, true, 32, 2, 32,
        [](const uint8_t* r, uint16_t) { return std::string(reinterpret_cast<const char*>(r + 4), 6); }, 4));
    notes.IFDDefineKey(1, 6, false);
    notes.IFDDefineKey(2, 6, true);
    const struct
    {
        const char* what;
        std::function<void()> call;
        int32_t err;
    } cases[] = {
        {"itself", [&] { orders->IFDSetRelationDriver(orders.get(), 1, CustomerField, 2, false); }, 28734},
        {"a key the master lacks", [&] { orders->IFDSetRelationDriver(customers.get(), 2, CustomerField, 2, false); },
         28759},
        {"a master key with duplicates", [&] { orders->IFDSetRelationDriver(&notes, 2, CustomerField, 2, false); },
         28758},
        {"a field outside the record", [&] { orders->IFDSetRelationDriver(customers.get(), 1, 30, 0, false); }, 28711},
        {"a derived key that does not begin with the link",
         [&] { orders->IFDSetRelationDriver(customers.get(), 1, CustomerField, 1, false); }, 28729},
        {"a master key that is more than the link",
         [&] { orders->IFDSetRelationDriver(&notes, 1, CustomerField, 2, false); }, 28753},
    };
    for (const auto& c : cases) {
        EXPECT_THROW(c.call(), EDBError) << c.what;
        EXPECT_EQ(topError(), c.err) << c.what;
        EXPECT_EQ(orders->IFDGetNextRelationDriver(nullptr), nullptr) << c.what;
    }
    relate(false);
    EXPECT_THROW(relate(false), EDBError);
    EXPECT_EQ(topError(), 28719);
    notes.Destroy();
}

TEST_F(Relations, AutomaticRelationsThatReachADriverTwiceAreRefused)
{
    // Orders fetch their customer; customers fetching their orders back would close a circle.
    relate();
    EXPECT_THROW(customers->IFDSetRelationDriver(orders.get(), 1, 12, 0, true), EDBError);
    EXPECT_EQ(topError(), 28720);
    EXPECT_EQ(customers->IFDGetNextRelationDriver(nullptr), nullptr);
    // As a manual relation it is kept, and switching it to automatic is refused.
    customers->IFDSetRelationDriver(orders.get(), 1, 12, 0, false);
    EXPECT_EQ(sh.IFDErrorClass, 0);
    EXPECT_THROW(customers->IFDSetRelationDriverLinkOption(orders.get(), true), EDBError);
    EXPECT_FALSE(customers->IFDGetRelationDriverLinkOption(orders.get()));
    // The walks over the relations end although the relations form a circle.
    EXPECT_TRUE(customers->IFDIsRelated(orders.get()));
    EXPECT_TRUE(customers->IFDIsRelated(customers.get())); // round the circle
    IFDriver stranger(sh);
    ASSERT_TRUE(stranger.InitEMS("Fremd", "FREMD", false, false, false, true, 32, 0, 32, nullptr, 4));
    EXPECT_FALSE(customers->IFDIsRelated(&stranger));
    stranger.Destroy();
    customers->IFDRemoveRelationDriver(orders.get());
}

} // namespace
