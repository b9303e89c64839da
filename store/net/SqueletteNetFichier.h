#pragma once
// The outline of a base file: its headers as read, and the place and size of
// each of its sections, found without loading anything into a base. With it
// a base file is copied section by section, byte for byte, leaving chosen
// data blocks out (the next school year's base starts as a copy of the open
// base's file minus some tables).
//
// The outline holds, in file order, one "PARAMETRES" element (the "PARAM"
// section), one element per "DATA" section under its stored name, and at most
// one "COMMANDES" element that covers every "CMD" section together. An element
// runs from the first byte of its marker to the end of its payload.
//
// Reading an outline applies the checks of the base-file reader: every length
// is checked against the bytes left, the "DATA" count against the base header,
// and a damaged file gives the reader's EExceptionLectureStream with its text.
// A command section torn at the end of the file (its length runs past the end)
// ends the commands, as it does when the base is loaded.

#include "core/meta/I_Formatter.h"
#include "platform/rtl/Interface.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

namespace vsm {

class TFlux;
class TNetDatabaseFormatter;

enum TypeGenreElementSquelette : uint8_t {
    GES_EnteteNetFichier = 0,
    GES_EnteteNetBase = 1,
    GES_ParametresBase = 2,
    GES_NetDonnee = 3,
    GES_Commandes = 4,
};

// A set of element kinds, one bit per kind in one byte.
class TypeGenresElementSquelette {
public:
    constexpr TypeGenresElementSquelette() = default;
    constexpr TypeGenresElementSquelette(std::initializer_list<TypeGenreElementSquelette> AGenres) {
        for (TypeGenreElementSquelette g : AGenres)
            FBits = uint8_t(FBits | (1u << g));
    }
    constexpr bool Contient(TypeGenreElementSquelette AGenre) const { return (FBits >> AGenre) & 1u; }
    constexpr bool EstVide() const { return FBits == 0; }
    constexpr uint8_t Octet() const { return FBits; }

private:
    uint8_t FBits = 0;
};

// The 276-byte file header as it stands in the file (little-endian).
struct TypeEnteteNetFichier {
    static constexpr int32_t Taille = 276;

    uint16_t Signature = 0;
    uint8_t VersionFichier = 0;
    uint8_t SousVersionFichier = 0;
    // The version of the program that wrote the file: a short ANSI name
    // (length byte, 255 characters) and four 32-bit numbers.
    uint8_t VersionBase[272] = {};

    static TypeEnteteNetFichier DepuisOctets(const uint8_t* AOctets);
    void VersOctets(uint8_t* AOctets) const;
    // The size of the base header that follows in a file of this header's
    // version: 4 bytes for 1.0, 44 for 1.1, else 48.
    int32_t TailleEnteteNetBaseStockee() const;
};
static_assert(sizeof(TypeEnteteNetFichier) == TypeEnteteNetFichier::Taille);

// The base header in its 48-byte form; an older, shorter form read from a
// file leaves the fields it lacks at zero.
struct TypeEnteteNetBase {
    static constexpr int32_t Taille = 48;

    int32_t NombreNetDonnees = 0;
    int32_t Flags = 0;
    // Short ANSI string: a length byte, then up to 38 characters.
    uint8_t IdentifiantBase[39] = {};
    uint8_t Reserve = 0;

    // AOctets holds ATailleStockee bytes (4, 44 or 48) in the form that size names.
    static TypeEnteteNetBase DepuisOctets(const uint8_t* AOctets, int32_t ATailleStockee);
    // Writes the ATailleStockee-byte form (4, 44 or 48).
    void VersOctets(uint8_t* AOctets, int32_t ATailleStockee) const;
    QString Identifiant() const;
};
static_assert(sizeof(TypeEnteteNetBase) == TypeEnteteNetBase::Taille);

// One fingerprinted piece of an element's bytes, as a raw-data cutter gives it.
struct TypeInfosDonneesBrute {
    int32_t Ordre = 0;
    QByteArray Empreinte;
    int64_t Debut = 0;
    int64_t Taille = 0;
};

// Cuts an element's raw bytes into fingerprinted pieces. Optional: the system
// itself builds its outlines without one.
struct IDecoupeurDonneesBrutes : IInterface {
    static constexpr TGUID IID = "{BDD1C5BA-5B88-4619-83F8-F1C1DD159538}"_guid;
    // The size of the fingerprints the cutter makes.
    virtual uint32_t GetTailleEmpreinte() = 0;
    // The pieces of an element of kind AGenre whose bytes are ADonnees.
    virtual std::vector<TypeInfosDonneesBrute> Decouper(TypeGenreElementSquelette AGenre,
                                                        const QByteArray& ADonnees) = 0;
};

// One section of the file: from the first byte of its marker to the end of
// its payload (marker and length fields included).
class TElementSquelette {
public:
    // With a cutter, the ATaille bytes at ADebut of AStream are read and cut;
    // the stream's position is restored afterwards, also on failure. EReadError
    // when the stream does not hold those bytes.
    TElementSquelette(const QString& ANom, TypeGenreElementSquelette AGenre, int64_t ADebut, int64_t ATaille,
                      TFlux* AStream, IDecoupeurDonneesBrutes* ADecoupeurDonneesBrutes);

    const QString& Nom() const { return FNom; }
    TypeGenreElementSquelette Genre() const { return FGenre; }
    int64_t Debut() const { return FDebut; }
    int64_t Taille() const { return FTaille; }
    const std::vector<TypeInfosDonneesBrute>& InfosDonneesBrute() const { return FInfosDonneesBrute; }
    int32_t GetNombreEmpreintes() const { return int32_t(FInfosDonneesBrute.size()); }

private:
    friend class TConstructeurSquelette;

    int64_t FDebut;
    int64_t FTaille;
    QString FNom;
    TypeGenreElementSquelette FGenre;
    std::vector<TypeInfosDonneesBrute> FInfosDonneesBrute;
};

class TSqueletteNetFichier {
public:
    // The names of the parameter element and of the command element.
    static QString NomParametres() { return QStringLiteral("PARAMETRES"); }
    static QString NomCommandes() { return QStringLiteral("COMMANDES"); }

    TSqueletteNetFichier() = default;
    TSqueletteNetFichier(const TSqueletteNetFichier&) = delete;
    TSqueletteNetFichier& operator=(const TSqueletteNetFichier&) = delete;
    ~TSqueletteNetFichier();

    // Appends AElement; the outline owns it.
    void AjouterElement(std::unique_ptr<TElementSquelette> AElement);
    // EListError outside 0 .. GetNombreElements({}) - 1.
    TElementSquelette* GetElement(int32_t APosition) const;
    // The number of elements whose kind is in AGenres; of all elements when AGenres is empty.
    int32_t GetNombreElements(TypeGenresElementSquelette AGenres = {}) const;

    const TypeEnteteNetFichier& EnteteNetFichier() const { return FEnteteNetFichier; }
    bool GestionEnteteNetBase() const { return FGestionEnteteNetBase; }
    const TypeEnteteNetBase& EnteteNetBase() const { return FEnteteNetBase; }
    uint32_t TailleEmpreinte() const { return FTailleEmpreinte; }

private:
    friend class TConstructeurSquelette;

    TypeEnteteNetFichier FEnteteNetFichier;
    bool FGestionEnteteNetBase = false;
    TypeEnteteNetBase FEnteteNetBase;
    std::vector<std::unique_ptr<TElementSquelette>> FElementsSquelette;
    uint32_t FTailleEmpreinte = 0;
};

// Fills an outline while the sections of a file are read in outline mode.
// Each Gerer call is made with AFormatter's stream at the start of the
// section's payload, and leaves it just past that payload.
class TConstructeurSquelette {
public:
    // With a cutter, the outline's fingerprint size is taken from it.
    TConstructeurSquelette(TSqueletteNetFichier* ASquelette, IDecoupeurDonneesBrutes* ADecoupeurDonneesBrutes);

    void GererEnteteFichier(const TypeEnteteNetFichier& AEnteteFichier, bool AGestionEnteteNetBase,
                            const TypeEnteteNetBase& AEnteteNetBase);
    // ADebut: the offset of the "PARAM" marker; ATailleEntete: marker and length field.
    void GererParametresBase(IFormatter* AFormatter, int64_t ATaille, int64_t ATailleEntete, int64_t ADebut);
    // APositionEntete: the offset just after the "DATA" marker; ATailleEntete:
    // the two names and the length field. The element starts at PositionSignature.
    void GererNetDonnee(IFormatter* AFormatter, const QString& ANomDonnee, int64_t ATailleNetDonnee,
                        int64_t ATailleEntete, int64_t APositionEntete);
    // The first command section creates the "COMMANDES" element, each later
    // one grows it by its own size.
    void GererCommande(IFormatter* AFormatter, int64_t ATailleCommande, int64_t ATailleEntete, int64_t APositionEntete);

    // The offset at which the section being read began, marker included.
    int64_t PositionSignature() const { return FPositionSignature; }
    void SetPositionSignature(int64_t APosition) { FPositionSignature = APosition; }

private:
    void PasserCharge(IFormatter* AFormatter, int64_t AFin);

    TSqueletteNetFichier* FSquelette;
    IPtr<IDecoupeurDonneesBrutes> FDecoupeurDonneesBrutes;
    int64_t FPositionSignature = 0;
    TElementSquelette* FElementCommandes = nullptr;
};

// The outline of the file in AFormatter's stream, read from offset 0 with the
// checks and messages of the base-file reader; nothing is loaded into a base
// and the stream's position is restored in every case. The caller owns the
// outline. EExceptionLectureStream when the file is damaged.
std::unique_ptr<TSqueletteNetFichier> CreerSquelette(TNetDatabaseFormatter* AFormatter,
                                                     IDecoupeurDonneesBrutes* ADecoupeur = nullptr);

// Copies, from the file in ASource's stream, the elements of ASquelette whose
// kind is in AGenres (all of them when AGenres is empty) to ADestination's
// stream, leaving out the data sections named in ANomsExclus (exact names).
// The base header goes out in the form the file header's version calls for,
// with NombreNetDonnees set to the number of data sections actually left in,
// so that the copy passes the reader's count check. With AGenres empty and no
// name excluded the copy is identical to the source. The source position is
// restored in every case. EExceptionEcritureFichier when a header is refused
// or a section does not move in full.
void CopierSections(TNetDatabaseFormatter* ASource, const TSqueletteNetFichier& ASquelette, IFormatter* ADestination,
                    TypeGenresElementSquelette AGenres, const QStringList& ANomsExclus);

} // namespace vsm
