// The base-file layouts of the product family: which layout a list picks for
// a file's first bytes, the version each reads, and what sets the current
// layouts apart.

#include "core/meta/BinaryFormatter.h"
#include "core/meta/EncodageChaines.h"
#include "core/meta/Flux.h"
#include "store/net/KorFormattersVesmarin.h"
#include "store/net/NetFormatters_Amb.h"
#include "store/net/NetFormatters_TEV.h"
#include "store/net/NetFormattersKorvane.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace vsm;

namespace {

QByteArray Mots(std::initializer_list<uint16_t> AMots) {
    QByteArray octets;
    for (uint16_t m : AMots) {
        octets.append(char(m & 0xFF));
        octets.append(char(m >> 8));
    }
    return octets;
}

// A 272-byte version block: the name as a short string, then four 32-bit numbers.
QByteArray BlocVersion(const QString& ANom, std::initializer_list<uint32_t> ANumeros) {
    QByteArray bloc(272, '\0');
    const QByteArray nom = ANom.toLatin1();
    bloc[0] = char(nom.size());
    std::memcpy(bloc.data() + 1, nom.constData(), std::size_t(nom.size()));
    int i = 0;
    for (uint32_t n : ANumeros) {
        std::memcpy(bloc.data() + 256 + 4 * i, &n, 4);
        ++i;
    }
    return bloc;
}

struct TFichierMemoire {
    explicit TFichierMemoire(const QByteArray& AOctets) : Flux(AOctets) {
        auto* f = Creer<TBinaryFormatter>(EncodageUTF8(), true, &Flux, false);
        Garde = IPtr<IInterface>(f->Interface());
        Formatter = f;
    }
    TFluxMemoire Flux;
    IPtr<IInterface> Garde;
    IBinaryFormatter* Formatter;
};

const TClasseNetFormatter* Choix(TListeNetFormatterClass& AListe, const QByteArray& AOctets) {
    TFichierMemoire fichier(AOctets);
    fichier.Flux.SetPosition(1);
    const TClasseNetFormatter* classe = AListe.ClassePourFormatter(fichier.Formatter, QStringLiteral(".npr"));
    EXPECT_EQ(fichier.Flux.Position(), 1) << "recognition leaves the stream where it was";
    return classe;
}

QString Nom(const TClasseNetFormatter* AClasse) {
    return AClasse ? QString::fromLatin1(AClasse->Nom) : QStringLiteral("aucune");
}

} // namespace

TEST(NetFormatters, ListsPickTheFirstCandidateThatAccepts) {
    struct TCas {
        const char* Fichier;
        QByteArray Octets;
        const TClasseNetFormatter* Amb;
        const TClasseNetFormatter* Vesmarin;
    };
    const QByteArray zeros(300, '\0');
    const TCas cas[] = {
        {"platform base", Mots({0x1653}) + zeros, &TNetFormatterAmb22, nullptr},
        {"grades file", Mots({0x0B46}) + zeros, nullptr, &TKorFormatterVesmarinMonoFichier},
        {"grades product", Mots({0x0B50}) + zeros, &TKorFormatterKORMonoFichier, nullptr},
        {"timetable 14", Mots({0x0D0B}) + zeros, &TWinFormatterTEV14, nullptr},
        {"timetable 15", Mots({0x0D0C}) + zeros, &TWinFormatterTEV15, nullptr},
        {"timetable 16", Mots({0x1045}) + zeros, &TWinFormatterTEV16, nullptr},
        {"timetable 10", Mots({0xBDED}) + zeros, &TWinFormatterTEV10, nullptr},
        {"older grades file", Mots({0xFF00}) + zeros, &TKorFormatterFichierKor, nullptr},
        {"aggregated grades file", Mots({0xFFF0}) + zeros, &TKorFormatterFichierKorAgrege, nullptr},
        // The timetable candidate comes first in the platform list; the
        // teacher's older layout wants a non-zero fifth word.
        {"0xFFFF, fifth word 0", Mots({0xFFFF, 0, 7, 0, 50, 3, 0}), &TWinFormatterTEVAvant10, nullptr},
        {"0xFFFF, fifth word 1", Mots({0xFFFF, 0, 7, 0, 50, 3, 1}), &TWinFormatterTEVAvant10,
         &TKorFormatterVesmarinAncien},
        {"old version at offset 0", Mots({5, 0, 32, 4, 0}), &TKorFormatterFichierKorAncien, nullptr},
        {"old version test fails", Mots({11, 0, 32, 4, 0}), nullptr, nullptr},
        {"one byte", QByteArray(1, '\x53'), nullptr, nullptr},
        {"empty", QByteArray(), nullptr, nullptr},
    };
    TListeNetFormatterClassAmb amb;
    TListeNetFormatterClassVesmarin vesmarin;
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Fichier);
        EXPECT_EQ(Nom(Choix(amb, c.Octets)), Nom(c.Amb));
        EXPECT_EQ(Nom(Choix(vesmarin, c.Octets)), Nom(c.Vesmarin));
    }
    EXPECT_EQ(amb.ClasseCourante(), &TNetFormatterAmb22);
    EXPECT_EQ(vesmarin.ClasseCourante(), &TKorFormatterVesmarinMonoFichier);
}

TEST(NetFormatters, OlderLayoutsReadTheirVersion) {
    struct TCas {
        const char* Fichier;
        QByteArray Octets;
        int32_t Resultat;
        std::vector<uint8_t> Numeros;
        const char* NomApplication;
        uint8_t Genre;
        bool ListeVesmarin = false;
    };
    const QByteArray entete = Mots({0xFF00, 0x0201}) + BlocVersion(QStringLiteral("KOR"), {4, 1, 0x107, 2});
    const TCas cas[] = {
        {"timetable before 10", Mots({0xFFFF, 9, 0, 12, 0x101}), 1, {9, 0, 12, 1}, "", 2},
        {"timetable 10", Mots({0xBDED}) + QByteArray(18, '\0') + BlocVersion(QStringLiteral("EDT"), {10, 2, 3, 4}), 1,
         {10, 2, 3, 4}, "EDT", 2},
        {"older grades file", entete, 1, {4, 1, 7, 2}, "KOR", 3},
        {"aggregated file cut short", Mots({0xFFF0, 0}) + BlocVersion(QStringLiteral("KOR"), {4, 1, 0, 0}), -1, {}, "",
         3},
        {"old teacher file", Mots({0xFFFF, 0, 7, 0, 50, 3, 1}), 1, {7, 0, 50, 3}, "", 3, true},
        {"old version at offset 0", Mots({5, 0, 32, 4, 0}), 1, {5, 0, 32, 4}, "", 3},
    };
    TListeNetFormatterClassAmb amb;
    TListeNetFormatterClassVesmarin vesmarin;
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Fichier);
        TFichierMemoire fichier(c.Octets);
        fichier.Flux.SetPosition(3);
        const TClasseNetFormatter* classe = nullptr;
        TypeVersion version;
        uint8_t genre = 0;
        TListeNetFormatterClass& liste = c.ListeVesmarin ? static_cast<TListeNetFormatterClass&>(vesmarin) : amb;
        const int32_t r = liste.LireVersionFormatter(fichier.Formatter, QString(), classe, version, genre);
        ASSERT_TRUE(classe);
        EXPECT_EQ(r, c.Resultat);
        EXPECT_EQ(version.Numeros, c.Numeros);
        EXPECT_EQ(version.NomApplication, QString::fromLatin1(c.NomApplication));
        EXPECT_EQ(genre, c.Genre);
        EXPECT_EQ(fichier.Flux.Position(), 3);
    }
}

TEST(NetFormatters, CurrentLayoutsDifferByKindEncodingHeaderAndRenames) {
    struct TCas {
        const TClasseNetDatabaseFormatter* Classe;
        uint8_t Genre;
        bool AvecEntete;
        bool Ansi;
        TypeTraductionNomNetDonnee Traduction;
    };
    const TCas cas[] = {
        {&TNetFormatterAmb22, 1, true, false, &TraductionNomsNetDonneeAmb},
        {&TKorFormatterKORMonoFichier, 3, true, false, &TraductionNomsNetDonneeKor},
        {&TKorFormatterVesmarinMonoFichier, 3, true, false, &TraductionNomsNetDonneeKor},
        {&TWinFormatterTEV14, 2, false, true, &TraductionNomsNetDonneeTEV},
        {&TWinFormatterTEV15, 2, true, true, &TraductionNomsNetDonneeTEV},
        {&TWinFormatterTEV16, 2, true, false, &TraductionNomsNetDonneeTEV},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Classe->Nom);
        EXPECT_EQ(c.Classe->GenreProduit(c.Classe), c.Genre);
        EXPECT_EQ(c.Classe->AvecEnteteNetBase, c.AvecEntete);
        EXPECT_EQ(c.Classe->EncodageParDefaut(c.Classe), c.Ansi ? EncodageAnsi() : EncodageUTF8());
        EXPECT_EQ(c.Classe->Traduction, c.Traduction);
    }
    // Older layouts speak the ANSI code page and rename nothing.
    TFichierMemoire fichier(Mots({0xFF00}));
    TNetFormatter* f = TKorFormatterFichierKor.CreerSurFormatter(&TKorFormatterFichierKor, fichier.Formatter);
    IPtr<IInterface> garde(f->Interface());
    EXPECT_EQ(TKorFormatterFichierKor.EncodageParDefaut(&TKorFormatterFichierKor), EncodageAnsi());
    EXPECT_EQ(f->TranslaterNomNetDonnee(QStringLiteral("periode"), TypeVersion({4, 0, 0, 0}, QString())), "periode");
    EXPECT_FALSE(f->EstSurNetDonnee());
}
