#include "platform/win/Securite.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

using namespace vsm::win;

namespace {

using TDescripteur = std::unique_ptr<void, void* (*)(void*)>;

TDescripteur Convertir(const QString& ASddl, LONG& AErreur, ULONG* ATaille = nullptr) {
    PSECURITY_DESCRIPTOR d = nullptr;
    SetLastError(0);
    AErreur = ConvertStringSecurityDescriptorToSecurityDescriptorW(ChaineW(ASddl), SDDL_REVISION_1, &d, ATaille)
                  ? ERROR_SUCCESS
                  : LONG(GetLastError());
    return TDescripteur(d, &LocalFree);
}

// "domain\name" of the SID, or "#<error>" when it has none.
QString Compte(PSID ASid) {
    WCHAR nom[100];
    WCHAR domaine[100];
    DWORD tn = 100;
    DWORD td = 100;
    SID_NAME_USE usage;
    if (!LookupAccountSidW(nullptr, ASid, nom, &tn, domaine, &td, &usage))
        return QStringLiteral("#%1").arg(GetLastError());
    const QString d = QString::fromUtf16(domaine, td);
    const QString n = QString::fromUtf16(nom, tn);
    return d.isEmpty() ? n : d + u'\\' + n;
}

// The discretionary list as "-" (none), "null" or one "type/flags/mask/account" per entry.
QString Decrire(PSECURITY_DESCRIPTOR ADescripteur) {
    BOOL presente = 0;
    BOOL parDefaut = 1;
    PACL liste = nullptr;
    if (!GetSecurityDescriptorDacl(ADescripteur, &presente, &liste, &parDefaut))
        return QStringLiteral("échec");
    if (!presente)
        return QStringLiteral("-");
    if (!liste)
        return QStringLiteral("null");
    ACL_SIZE_INFORMATION info{};
    if (!GetAclInformation(liste, &info, sizeof info, AclSizeInformation))
        return QStringLiteral("échec");
    QStringList entrees;
    for (DWORD i = 0; i < info.AceCount; ++i) {
        void* p = nullptr;
        if (!GetAce(liste, i, &p))
            return QStringLiteral("échec");
        const auto* ace = static_cast<ACCESS_ALLOWED_ACE*>(p);
        entrees.append(QStringLiteral("%1/%2/%3/%4")
                           .arg(ace->Header.AceType)
                           .arg(ace->Header.AceFlags)
                           .arg(ace->Mask, 8, 16, QLatin1Char('0'))
                           .arg(Compte(const_cast<DWORD*>(&ace->SidStart))));
    }
    return entrees.join(u' ');
}

} // namespace

TEST(Securite, ReadsDescriptorsAndTheirDiscretionaryList) {
    struct Cas {
        const char* Sddl;
        LONG Erreur;
        const char* Liste;
    };
    const Cas cas[] = {
        {"D:(A;;GX;;;BU)", ERROR_SUCCESS, "0/0/20000000/BUILTIN\\Users"},
        {"D:(A;;GA;;;BA)(D;OICI;GW;;;WD)", ERROR_SUCCESS, "0/0/10000000/BUILTIN\\Administrators 1/3/40000000/Everyone"},
        {"O:BAG:SYD:P(A;;0x10000000;;;S-1-5-20)", ERROR_SUCCESS, "0/0/10000000/NT AUTHORITY\\NETWORK SERVICE"},
        {"D:AR(A;;GRGW;;;AU)(A;;GR;;;LS)", ERROR_SUCCESS,
         "0/0/c0000000/NT AUTHORITY\\Authenticated Users 0/0/80000000/NT AUTHORITY\\LOCAL SERVICE"},
        {"O:S-1-5-32-544D:(A;;GX;;;SY)", ERROR_SUCCESS, "0/0/20000000/NT AUTHORITY\\SYSTEM"},
        {"D:(A;;GX;;;S-1-5-21-1-2-3-1001)", ERROR_SUCCESS, "0/0/20000000/#1332"},
        {"D:(AU;;GA;;;WD)", ERROR_SUCCESS, "2/0/10000000/Everyone"},
        {"D:NO_ACCESS_CONTROL", ERROR_SUCCESS, "null"},
        {"D:", ERROR_SUCCESS, ""},
        {"O:BA", ERROR_SUCCESS, "-"},
        {"S:(AU;SAFA;GA;;;WD)", ERROR_SUCCESS, "-"},
        {"", ERROR_SUCCESS, "-"},
        // Not read.
        {"D:(A;;GX;;;ZZ)", ERROR_INVALID_SID, ""},
        {"D:(A;;GX;;;S-2-5-32)", ERROR_INVALID_SID, ""},
        {"D:(A;;GX;;;S-1-5)", ERROR_INVALID_SID, ""},
        {"D:(X;;GX;;;BU)", ERROR_INVALID_PARAMETER, ""},
        {"D:(A;;GQ;;;BU)", ERROR_INVALID_PARAMETER, ""},
        {"D:(A;;GX;;BU)", ERROR_INVALID_PARAMETER, ""},
        {"D:(A;;GX;;;BU", ERROR_INVALID_PARAMETER, ""},
        {"D:(A;;GX;guid;;BU)", ERROR_INVALID_PARAMETER, ""},
        {"D:NO_ACCESS_CONTROL(A;;GX;;;BU)", ERROR_INVALID_PARAMETER, ""},
        {"D:(A;;GX;;;BU)D:(A;;GX;;;BU)", ERROR_INVALID_PARAMETER, ""},
        {"X:BU", ERROR_INVALID_PARAMETER, ""},
        {"D:(A;;GX;;;BU) ", ERROR_INVALID_PARAMETER, ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Sddl);
        LONG erreur = -1;
        const TDescripteur d = Convertir(QString::fromUtf8(c.Sddl), erreur);
        ASSERT_EQ(erreur, c.Erreur);
        if (erreur != ERROR_SUCCESS) {
            EXPECT_EQ(d.get(), nullptr);
            continue;
        }
        EXPECT_EQ(Decrire(d.get()), QString::fromUtf8(c.Liste));
    }
}

TEST(Securite, DescriptorIsSelfRelativeInThePlatformLayout) {
    LONG erreur = -1;
    ULONG taille = 0;
    const TDescripteur d = Convertir(QStringLiteral("D:P(A;CI;GX;;;BU)"), erreur, &taille);
    ASSERT_EQ(erreur, ERROR_SUCCESS);
    // Header (revision, control, owner, group, system list, discretionary list
    // at 20), the list (revision 2, 32 bytes, one entry), the entry (allowed,
    // inherited by containers, 24 bytes, GX) and the SID of the built-in users.
    const QByteArray attendu = QByteArray::fromHex("01000490000000000000000000000000140000000200200001000000"
                                                   "000218000000002001020000000000052000000021020000");
    ASSERT_EQ(taille, ULONG(attendu.size()));
    EXPECT_EQ(QByteArray(static_cast<const char*>(d.get()), attendu.size()).toHex(), attendu.toHex());

    BOOL presente = 0;
    BOOL parDefaut = 0;
    PACL liste = nullptr;
    ASSERT_TRUE(GetSecurityDescriptorDacl(d.get(), &presente, &liste, &parDefaut));
    ACL_SIZE_INFORMATION info{};
    ASSERT_TRUE(GetAclInformation(liste, &info, sizeof info, AclSizeInformation));
    EXPECT_EQ(info.AceCount, 1u);
    EXPECT_EQ(info.AclBytesInUse, 32u);
    EXPECT_EQ(info.AclBytesFree, 0u);
    void* entree = nullptr;
    EXPECT_FALSE(GetAce(liste, 1, &entree)) << "past the last entry";
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INVALID_PARAMETER));

    PSECURITY_DESCRIPTOR autre = nullptr;
    EXPECT_FALSE(
        ConvertStringSecurityDescriptorToSecurityDescriptorW(ChaineW(QStringLiteral("D:")), 2, &autre, nullptr));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_UNKNOWN_REVISION));
}

TEST(Securite, AccountNamesOfWellKnownSids) {
    LONG erreur = -1;
    const TDescripteur d = Convertir(QStringLiteral("D:(A;;GX;;;BU)"), erreur);
    ASSERT_EQ(erreur, ERROR_SUCCESS);
    BOOL presente = 0;
    BOOL parDefaut = 0;
    PACL liste = nullptr;
    void* entree = nullptr;
    ASSERT_TRUE(GetSecurityDescriptorDacl(d.get(), &presente, &liste, &parDefaut));
    ASSERT_TRUE(GetAce(liste, 0, &entree));
    PSID sid = &static_cast<ACCESS_ALLOWED_ACE*>(entree)->SidStart;
    EXPECT_TRUE(IsValidSid(sid));
    EXPECT_EQ(GetLengthSid(sid), 16u);

    WCHAR nom[100];
    WCHAR domaine[100];
    DWORD tn = 3;
    DWORD td = 100;
    SID_NAME_USE usage;
    EXPECT_FALSE(LookupAccountSidW(nullptr, sid, nom, &tn, domaine, &td, &usage));
    EXPECT_EQ(GetLastError(), DWORD(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(tn, 6u) << "\"Users\" and its terminating null";
    EXPECT_EQ(td, 8u);
    ASSERT_TRUE(LookupAccountSidW(nullptr, sid, nom, &tn, domaine, &td, &usage));
    EXPECT_EQ(QString::fromUtf16(nom), QStringLiteral("Users"));
    EXPECT_EQ(QString::fromUtf16(domaine), QStringLiteral("BUILTIN"));
    EXPECT_EQ(tn, 5u);
    EXPECT_EQ(td, 7u);
    EXPECT_EQ(usage, SidTypeAlias);

    tn = td = 100;
    const QString machine = QStringLiteral("AUTREPOSTE");
    EXPECT_FALSE(LookupAccountSidW(ChaineW(machine), sid, nom, &tn, domaine, &td, &usage));
    EXPECT_EQ(GetLastError(), DWORD(RPC_S_SERVER_UNAVAILABLE));
}
