// Compaction of an older base: the libraries tried in order, the refusal when
// none accepts the base, the backup names, a failed conversion that leaves the
// file untouched, and libraries from outside the program's folder refused.
// The libraries are stand-ins that the loader hands out by file name.

#include "store/net/CompactageNetBase.h"
#include "store/net/I_Progression.h"
#include "store/xi/ExceptionsNet.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include "tests/store/FichiersEssai.h"
#include "tests/store/ProgressionEssai.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

using namespace vsm;

namespace {

using essai::Lire;
using essai::Poser;
using essai::TProgressionEssai;

// What the stand-in libraries did, for the test to look at.
struct TJournal {
    QStringList Charges;
    QStringList Decharges;
    std::vector<std::vector<int32_t>> Versions;
    int Liberations = 0;
};
TJournal* gJournal = nullptr;

bool AccepteTout(int32_t AGenre, int32_t A1, int32_t A2, int32_t A3, int32_t A4) {
    gJournal->Versions.push_back({AGenre, A1, A2, A3, A4});
    return true;
}
bool RefuseTout(int32_t AGenre, int32_t A1, int32_t A2, int32_t A3, int32_t A4) {
    gJournal->Versions.push_back({AGenre, A1, A2, A3, A4});
    return false;
}

char gConverti[] = "CONVERTI";
int32_t ConvertirEnMajuscules(const void* AImage, int64_t ATaille, void** AConverti, int32_t* ATailleConvertie) {
    if (ATaille != 6 || std::memcmp(AImage, "ancien", 6) != 0)
        return 0;
    *AConverti = gConverti;
    *ATailleConvertie = int32_t(std::strlen(gConverti));
    return 1;
}
int32_t EchouerConversion(const void*, int64_t, void** AConverti, int32_t* ATailleConvertie) {
    *AConverti = gConverti; // handed out even on failure: it must still be freed
    *ATailleConvertie = 0;
    return 0;
}
void LibererImage(void*) { ++gJournal->Liberations; }

class TBibliothequeEssai : public TBibliothequeConversion {
public:
    explicit TBibliothequeEssai(const QString& ANom) : FNom(ANom) {}
    ~TBibliothequeEssai() override { gJournal->Decharges << FNom; }

private:
    QString FNom;
};

struct TComportement {
    TBibliothequeConversion::TVersionEstGeree Version;
    TBibliothequeConversion::TConvertir Convertir;
};

class TCompactageEssai : public TCompactageNetBase {
public:
    using TCompactageNetBase::TCompactageNetBase;
    std::map<QString, TComportement> Bibliotheques;
    QString DllConvBase;

protected:
    std::unique_ptr<TBibliothequeConversion> Charger(const QString& AChemin) override {
        const QString nom = QFileInfo(AChemin).fileName();
        gJournal->Charges << nom;
        auto it = Bibliotheques.find(nom);
        if (it == Bibliotheques.end())
            return nullptr;
        auto b = std::make_unique<TBibliothequeEssai>(nom);
        b->VersionEstGeree = it->second.Version;
        b->Convertir = it->second.Convertir;
        b->LibererMemoire = &LibererImage;
        return b;
    }
    bool CheminDllConvBase(QString& AChemin) override {
        AChemin = DllConvBase;
        return !DllConvBase.isEmpty();
    }
};

class CompactageNetBase : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(FProgramme.isValid());
        ASSERT_TRUE(FDonnees.isValid());
        gJournal = &Journal;
        Base = FDonnees.filePath(QStringLiteral("Notes.npr"));
        Poser(Base, QByteArray("ancien"));
        Compactage = Creer<TCompactageEssai>(TypeVersion({7, 2}, QStringLiteral("Vesmarin")), FProgramme.path());
        FGarde = IPtr<ICompactageNetBase>(Compactage);
    }
    void TearDown() override { gJournal = nullptr; }
    // An empty file standing for a library in the program's folder.
    QString Bibliotheque(const QString& ANom, const TComportement& AComportement) {
        Poser(FProgramme.filePath(ANom), QByteArray());
        Compactage->Bibliotheques[ANom] = AComportement;
        return FProgramme.filePath(ANom);
    }

    QTemporaryDir FProgramme;
    QTemporaryDir FDonnees;
    QString Base;
    TJournal Journal;
    TCompactageEssai* Compactage = nullptr;

private:
    IPtr<ICompactageNetBase> FGarde;
};

TEST_F(CompactageNetBase, WithoutALibraryTheBaseIsRefusedWithBothVersionsNamed) {
    try {
        Compactage->Compacter(Base, 3, nullptr, TypeVersion({6, 1, 5}, QStringLiteral("Vesmarin")));
        FAIL();
    } catch (const EExceptionAbandonLecture& e) {
        EXPECT_EQ(e.Cause(), CausePreRenseignee);
        EXPECT_EQ(e.Titre(), QStringLiteral("Ouverture impossible"));
        EXPECT_EQ(e.Message(), QStringLiteral("La base n'est pas correctement compactée.\r\nVeuillez l'enregistrer à "
                                              "nouveau avec la dernière version de Vesmarin 6.1.5 pour pouvoir "
                                              "l'ouvrir dans Vesmarin 7.2."));
    }
    EXPECT_EQ(Lire(Base), QByteArray("ancien"));
}

TEST_F(CompactageNetBase, LibrariesAreTriedInNameOrderAndTheRefusingOnesUnloaded) {
    Bibliotheque(QStringLiteral("ConvBaseA.so"), {&RefuseTout, &ConvertirEnMajuscules});
    Bibliotheque(QStringLiteral("ConvBaseB.so"), {&AccepteTout, &ConvertirEnMajuscules});
    Bibliotheque(QStringLiteral("ConvBaseC.so"), {&AccepteTout, &ConvertirEnMajuscules});
    Poser(FProgramme.filePath(QStringLiteral("Autre.so")), QByteArray()); // not a converter's name

    TProgressionEssai progression;
    progression.Style = SPR_Segmente;
    EXPECT_TRUE(Compactage->Compacter(Base, 3, &progression, TypeVersion({6, 1, 5}, QString())));

    EXPECT_EQ(Journal.Charges, (QStringList{QStringLiteral("ConvBaseA.so"), QStringLiteral("ConvBaseB.so")}));
    EXPECT_EQ(Journal.Decharges, (QStringList{QStringLiteral("ConvBaseA.so"), QStringLiteral("ConvBaseB.so")}));
    // The product kind and the first four numbers, the missing ones 0.
    ASSERT_EQ(Journal.Versions.size(), 2u);
    EXPECT_EQ(Journal.Versions[1], (std::vector<int32_t>{3, 6, 1, 5, 0}));
    EXPECT_EQ(Journal.Liberations, 1);

    EXPECT_EQ(Lire(Base), QByteArray("CONVERTI"));
    EXPECT_EQ(Lire(FDonnees.filePath(QStringLiteral("Notes_CMD.bak"))), QByteArray("ancien"));
    // The progress showed an endless gauge with the caption, then came back.
    EXPECT_EQ(progression.Texte, QStringLiteral("Compactage en cours ..."));
    EXPECT_EQ(progression.Styles, (std::vector<TypeStyleProgression>{SPR_Indetermine, SPR_Segmente}));
    EXPECT_EQ(progression.Affichages, 1);
    EXPECT_EQ(progression.Masquages, 1);
}

TEST_F(CompactageNetBase, TheBackupTakesTheFirstFreeName) {
    Bibliotheque(QStringLiteral("ConvBase.so"), {&AccepteTout, &ConvertirEnMajuscules});
    Poser(FDonnees.filePath(QStringLiteral("Notes_CMD.bak")), QByteArray("un"));
    Poser(FDonnees.filePath(QStringLiteral("Notes_CMD1.bak")), QByteArray("deux"));
    EXPECT_TRUE(Compactage->Compacter(Base, 3, nullptr, TypeVersion({6}, QString())));
    EXPECT_EQ(Lire(FDonnees.filePath(QStringLiteral("Notes_CMD2.bak"))), QByteArray("ancien"));
    EXPECT_EQ(Lire(FDonnees.filePath(QStringLiteral("Notes_CMD.bak"))), QByteArray("un"));
    EXPECT_EQ(Lire(FDonnees.filePath(QStringLiteral("Notes_CMD1.bak"))), QByteArray("deux"));
}

TEST_F(CompactageNetBase, AFailedConversionLeavesTheBaseAsItWas) {
    struct TCas {
        const char* Nom;
        TBibliothequeConversion::TConvertir Convertir;
        bool FichierPresent;
    };
    const TCas cas[] = {
        {"the library fails", &EchouerConversion, true},
        {"the base file is missing", &ConvertirEnMajuscules, false},
    };
    Bibliotheque(QStringLiteral("ConvBase.so"), {&AccepteTout, nullptr});
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Compactage->Bibliotheques[QStringLiteral("ConvBase.so")].Convertir = c.Convertir;
        if (!c.FichierPresent)
            QFile::remove(Base);
        try {
            Compactage->Compacter(Base, 3, nullptr, TypeVersion({6}, QString()));
            FAIL();
        } catch (const EExceptionAbandonLecture& e) {
            EXPECT_EQ(e.Cause(), ErreurInconnue);
            EXPECT_FALSE(e.Message().isEmpty());
        }
        EXPECT_EQ(QFile::exists(Base), c.FichierPresent);
        if (c.FichierPresent) {
            EXPECT_EQ(Lire(Base), QByteArray("ancien"));
        }
        EXPECT_FALSE(QFile::exists(FDonnees.filePath(QStringLiteral("Notes_CMD.bak"))));
    }
    // The image handed out by the failing call was given back.
    EXPECT_EQ(Journal.Liberations, 1);
}

TEST_F(CompactageNetBase, TheCommandLineLibraryComesLastAndOnlyFromTheProgramsFolder) {
    Bibliotheque(QStringLiteral("ConvBaseA.so"), {&RefuseTout, &ConvertirEnMajuscules});
    Compactage->DllConvBase = Bibliotheque(QStringLiteral("Special.so"), {&AccepteTout, &ConvertirEnMajuscules});
    EXPECT_TRUE(Compactage->Compacter(Base, 3, nullptr, TypeVersion({6}, QString())));
    EXPECT_EQ(Journal.Charges, (QStringList{QStringLiteral("ConvBaseA.so"), QStringLiteral("Special.so")}));

    // Anywhere else (outside, through "..", or by a link out of the folder) it is refused before any loading.
    QTemporaryDir ailleurs;
    const QString dehors = ailleurs.filePath(QStringLiteral("ConvBaseX.so"));
    Poser(dehors, QByteArray());
    Compactage->Bibliotheques[QStringLiteral("ConvBaseX.so")] = {&AccepteTout, &ConvertirEnMajuscules};
    const QString lien = FProgramme.filePath(QStringLiteral("Lien.so"));
    ASSERT_TRUE(QFile::link(dehors, lien));
    const QStringList refuses{dehors,
                              FProgramme.filePath(QStringLiteral("../")) + QFileInfo(ailleurs.path()).fileName() +
                                  QStringLiteral("/ConvBaseX.so"),
                              lien, QStringLiteral("ConvBaseX.so")};
    for (const QString& chemin : refuses) {
        SCOPED_TRACE(chemin.toStdString());
        Journal.Charges.clear();
        Poser(Base, QByteArray("ancien"));
        Compactage->DllConvBase = chemin;
        try {
            Compactage->Compacter(Base, 3, nullptr, TypeVersion({6}, QString()));
            FAIL();
        } catch (const EExceptionAbandonLecture& e) {
            EXPECT_EQ(e.Cause(), CausePreRenseignee);
            EXPECT_EQ(e.Titre(), QStringLiteral("Ouverture impossible"));
            EXPECT_TRUE(e.Message().contains(QStringLiteral("est refusée"))) << e.Message().toStdString();
        }
        EXPECT_TRUE(Journal.Charges.isEmpty());
        EXPECT_EQ(Lire(Base), QByteArray("ancien"));
    }
}

TEST_F(CompactageNetBase, ALinkInTheFolderThatLeadsOutIsNotListed) {
    QTemporaryDir ailleurs;
    const QString dehors = ailleurs.filePath(QStringLiteral("Dehors.so"));
    Poser(dehors, QByteArray());
    ASSERT_TRUE(QFile::link(dehors, FProgramme.filePath(QStringLiteral("ConvBaseLien.so"))));
    Bibliotheque(QStringLiteral("ConvBaseVrai.so"), {&RefuseTout, nullptr});
    EXPECT_EQ(Compactage->Candidats(), QStringList{FProgramme.filePath(QStringLiteral("ConvBaseVrai.so"))});
}

} // namespace
