#pragma once
// The layout of a base file: a 276-byte file header, a 48-byte base header,
// one "PARAM" section, one "DATA" section per data block, then "CMD" sections
// appended after the last save. Every section carries the byte count of its
// payload, which the reader checks against what it consumed; every count read
// is checked against the bytes left before anything is allocated.
//
// A "CMD" section holds one command written with the command-file way
// (TFSFichierCommandes), its class identified by its tag ("MA", "MP", "NO").
//
// A layout class differs only by its signature word, product kind, encoding,
// the presence of the base header and the renaming of old block names: it is
// a TClasseNetDatabaseFormatter descriptor, made with ClasseNetDatabaseFormatter.

#include "store/net/NetFormatter.h"

#include <QtCore/QStringList>

#include <memory>

namespace vsm {

// The current name of a block stored as ANom in a file of version AVersion.
using TypeTraductionNomNetDonnee = QString (*)(const QString& ANom, const TypeVersion& AVersion);

struct TClasseNetDatabaseFormatter : TClasseNetFormatter {
    uint16_t Signature;
    uint8_t Genre;
    bool AvecEnteteNetBase;
    // Null: names are kept as they are.
    TypeTraductionNomNetDonnee Traduction = nullptr;
};

using TypeEncodageClasse = const TEncodageChaines* (*)(const TClasseNetFormatter* AClasse);

// A layout class named ANom (a literal), with its signature and product kind,
// its renames and its text encoding (UTF-8 unless given).
constexpr TClasseNetDatabaseFormatter ClasseNetDatabaseFormatter(const char* ANom, uint16_t ASignature,
                                                                 uint8_t AGenreProduit, bool AAvecEnteteNetBase,
                                                                 TypeTraductionNomNetDonnee ATraduction = nullptr,
                                                                 TypeEncodageClasse AEncodage = nullptr);

// The version held by a 272-byte version block (the program name, then four
// 32-bit numbers of which the low bytes are the version).
TypeVersion LireVersionOctets(const uint8_t* AOctets);

// The renames of the product family's current layouts (names compared without
// regard to case); a name that none matches is kept.
// Grades product: files before version 12, then (winning) before version 20.
QString TraductionNomsNetDonneeKor(const QString& ANom, const TypeVersion& AVersion);
// Timetable product: files before version 20.
QString TraductionNomsNetDonneeTEV(const QString& ANom, const TypeVersion& AVersion);
// Platform base: files before version 23.
QString TraductionNomsNetDonneeAmb(const QString& ANom, const TypeVersion& AVersion);

class TSqueletteNetFichier;
class TypeGenresElementSquelette;
struct IDecoupeurDonneesBrutes;

// The outline of a single-file base and the copy of chosen sections, without
// loading anything (SqueletteNetFichier.h).
struct INetFormatterMonoFichier : IInterface {
    static constexpr TGUID IID = "{6F0C3E5B-8A41-4D27-9B6E-2C7A1D5F3E80}"_guid;
    virtual std::unique_ptr<TSqueletteNetFichier> CreerSquelette(IDecoupeurDonneesBrutes* ADecoupeur) = 0;
    virtual void CopierSections(const TSqueletteNetFichier& ASquelette, IFormatter* AFormatterDestination,
                                TypeGenresElementSquelette AGenres, const QStringList& ANomsExclus) = 0;
};

class TNetDatabaseFormatter : public TNetFormatter, public INetFormatterMonoFichier {
    VSM_INTERFACES(TNetFormatter, INetFormatterMonoFichier)
public:
    static constexpr int32_t TailleEnteteFichier = 276;
    static constexpr int32_t TailleEnteteBase = 48;
    static constexpr int32_t LongueurMaxIdentifiant = 38;
    static constexpr int32_t FlagReinitialisationTables = 0x800;

    using TNetFormatter::TNetFormatter;

    const TClasseNetDatabaseFormatter* ClasseBase() const {
        return static_cast<const TClasseNetDatabaseFormatter*>(Classe());
    }

    // Headers and "PARAM"; EExceptionLectureStream "LireEnteteFichier %s : Erreur chargement".
    // A base whose saved flags carry FlagReinitialisationTables empties its
    // tables before its parameters are read.
    void LireEntete(IPtr<IErreur>& AErreur) override;
    // With the base header: EExceptionLectureStream when the sections run out
    // before the declared count.
    bool EstSurNetDonnee() override;
    void LireNetDonnee(TCustomNetDonnee*& ADonnee, IPtr<IErreur>& AErreur) override;
    // A command section whose length runs past the end (torn by a crash while
    // it was appended) ends the commands, with a warning.
    bool EstSurCommande() override;
    void LireCommande(IPtr<IInterface>& ACommande, IPtr<IErreur>& AErreur) override;
    void EcrireEntete(IPtr<IErreur>& AErreur) override;
    void EcrireNetDonnee(TCustomNetDonnee* ADonnee, IPtr<IErreur>& AErreur) override;
    void EcrireCommande(IInterface* ACommande, IPtr<IErreur>& AErreur) override;
    int32_t LireVersion(TypeVersion& AVersion, uint8_t& AGenreProduit) override;
    // Through the layout's renames, when it has any.
    QString TranslaterNomNetDonnee(const QString& ANom, const TypeVersion& AVersion) override;
    // A class whose entry has a command tag (IAvecAliasCommande) is written
    // as its tag; a tag (IAliasCommande) is read back as its command class.
    int32_t EcrireMetaInfo(IMetaInfo* AMetaInfo) override;
    int32_t LireMetaInfo(IPtr<IMetaInfo>& AMetaInfo) override;

    std::unique_ptr<TSqueletteNetFichier> CreerSquelette(IDecoupeurDonneesBrutes* ADecoupeur) override;
    void CopierSections(const TSqueletteNetFichier& ASquelette, IFormatter* AFormatterDestination,
                        TypeGenresElementSquelette AGenres, const QStringList& ANomsExclus) override;

    int32_t NombreNetDonneesLues() const { return FNombreLues; }
    int32_t NombreNetDonneesDeclarees() const { return FNombreDeclarees; }
    bool CommandeTronquee() const { return FCommandeTronquee; }

    // The class-level operations every layout descriptor uses.
    static TNetFormatter* CreerSurFichierClasse(const TClasseNetFormatter* AClasse, IFichierNetBase* AFichier);
    static TNetFormatter* CreerSurFormatterClasse(const TClasseNetFormatter* AClasse, IBinaryFormatter* AFormatter);
    static bool SaitLireClasse(const TClasseNetFormatter* AClasse, uint16_t ASignature, const QString&,
                               IBinaryFormatter*);
    static uint8_t GenreProduitClasse(const TClasseNetFormatter* AClasse);

private:
    QString NomFichier();
    [[noreturn]] void ErreurLecture(const QString& AFormat, const QString& AArgument);
    int64_t DebuterLongueur();
    void ReporterLongueur(int64_t APosition);
    bool EstSurMarqueur(const char* AMarqueur);
    int32_t LireLongueur();

    int32_t FNombreLues = 0;
    int32_t FNombreDeclarees = 0;
    bool FCommandeTronquee = false;
};

constexpr TClasseNetDatabaseFormatter ClasseNetDatabaseFormatter(const char* ANom, uint16_t ASignature,
                                                                 uint8_t AGenreProduit, bool AAvecEnteteNetBase,
                                                                 TypeTraductionNomNetDonnee ATraduction,
                                                                 TypeEncodageClasse AEncodage) {
    return TClasseNetDatabaseFormatter{{{ANom, nullptr},
                                        &TNetDatabaseFormatter::CreerSurFichierClasse,
                                        &TNetDatabaseFormatter::CreerSurFormatterClasse,
                                        &TNetDatabaseFormatter::SaitLireClasse,
                                        &TNetDatabaseFormatter::GenreProduitClasse,
                                        AEncodage ? AEncodage : &TNetFormatter::EncodageDefaut},
                                       ASignature,
                                       AGenreProduit,
                                       AAvecEnteteNetBase,
                                       ATraduction};
}

} // namespace vsm
