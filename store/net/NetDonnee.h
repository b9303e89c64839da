#pragma once
// The named data blocks a stored base is written as (parameter blocks,
// notification blocks, one block per table) and the common part of every
// stored table: the serializer of its stored record type, one working record
// reused by every read and write, its layout options and, for enciphered
// tables, the objects that encipher each record.

#include "core/invocation/InvocateurMultiple.h"
#include "core/invocation/SerialisateurParametre.h"
#include "core/meta/Resultat.h"
#include "core/options/Version.h"
#include "platform/rtl/Evenement.h"
#include "platform/rtl/Guid.h"

#include <memory>
#include <vector>

namespace vsm {

class TNetBase;
class TCustomNetDonnee;
class TFluxMemoire;
class TBinaryFormatter;
class TChiffreurAES128;
class TConteneurParametre;

struct INetEnvoiPartiel : IInterface {
    static constexpr TGUID IID = "{79809FF8-A5A9-47E5-A885-26BF29C359D1}"_guid;
    virtual void DebutEnvoiPartiel() = 0;
    virtual void FinEnvoiPartiel() = 0;
    virtual bool GetEnvoiPartiel() = 0;
    virtual void SetEnvoiPartiel(bool AValeur) = 0;
};

// What a stored base tells its blocks about itself.
struct IInfosNetBase : IInterface {
    static constexpr TGUID IID = "{21D37BB4-E6E1-4725-A068-48BD8F5B9CF1}"_guid;
    virtual TypeVersion GetVersionFichier() = 0;
    virtual TypeVersion GetVersionBase() = 0;
    // The program's own base layout version.
    virtual TypeVersion GetVersionCourante() = 0;
    virtual uint32_t GetEtat() = 0;
    virtual int32_t GetNumeroBase() = 0;
    virtual bool EstLectureFluxComplet() = 0;
};

using TOnDeleteCustomNetDonnee = TEvenement<void(TCustomNetDonnee* ADonnee)>;

// Writing runs AvantEcriture, EcrireEnTeteDonnee, EcrireContenuDonnee and
// ApresEcriture, always all four, gathering their errors under one title and
// raising them together at the end; reading likewise with the four reading
// phases. An exception raised inside a phase ends the operation.
class TCustomNetDonnee : public TObjetSerialisable, public INetEnvoiPartiel {
    VSM_INTERFACES(TObjetSerialisable, INetEnvoiPartiel)
public:
    // The base owns its blocks: they are not freed by reference counting.
    TCustomNetDonnee(TNetBase* ANetBase, const QString& ANom);
    ~TCustomNetDonnee() override;

    const QString& Nom() const { return FNom; }
    TNetBase* NetBase() const { return FNetBase; }
    IInfosNetBase* InfosNetBase() const { return FInfosNetBase; }
    const TypeVersion& Version() const { return FVersion; }
    void SetVersion(const std::vector<uint8_t>& ANumeros) { FVersion = TypeVersion(ANumeros, QString()); }

    // Told (once) when the block is destroyed.
    IInvocateurMultiple<TOnDeleteCustomNetDonnee>* EcouteursDestruction() const { return FEcouteursDestruction.get(); }

    void DebutEnvoiPartiel() override {}
    void FinEnvoiPartiel() override {}
    bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
    // Runs DebutEnvoiPartiel or FinEnvoiPartiel only when the value changes.
    void SetEnvoiPartiel(bool AValeur) override;

    // EExceptionSerializationNetDonnee / EExceptionDeserializationNetDonnee
    // carrying every error of the four phases.
    void Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

    virtual void LireEnTeteDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) = 0;
    virtual void LireContenuDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) = 0;
    virtual void AvantLecture(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
    virtual void ApresLecture(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
    virtual void EcrireEnTeteDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) = 0;
    virtual void EcrireContenuDonnee(IFormatter* AFormatter, IPtr<IErreur>& AErreur) = 0;
    virtual void AvantEcriture(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
    virtual void ApresEcriture(IPtr<IErreur>& AErreur) { AErreur = nullptr; }
    // The class name of the in-memory table a stored table stores; empty here.
    virtual QString NomClasseContenu() { return QString(); }
    // Applies a modification command aimed at this block; nothing here.
    virtual void AppliquerCommande(IInterface* ACommande, IPtr<IErreur>& AErreur);

private:
    IPtr<IInvocateurMultiple<TOnDeleteCustomNetDonnee>> FEcouteursDestruction;
    bool FEnvoiPartiel = false;
    QString FNom;
    TNetBase* FNetBase;
    // Not counted: the base owns its blocks and outlives them.
    IInfosNetBase* FInfosNetBase = nullptr;
    TypeVersion FVersion;
};

// The three layout options of a stored table's records.
struct TypeOptionsNetTable {
    // The table reads and writes its records itself instead of the record serializer.
    bool LectureEcritureSpecifique = false;
    // A check word precedes every record.
    bool ControleArticles = true;
    // Every record is enciphered.
    bool Chiffrement = false;

    // Byte 2 in bits 16-23, bytes 0 and 1 in bits 0-15.
    uint32_t Valeur() const {
        return uint32_t(LectureEcritureSpecifique) | uint32_t(ControleArticles) << 8 | uint32_t(Chiffrement) << 16;
    }
};

// The key and initialisation vector of enciphered records. This is
// obfuscation kept so that existing files stay readable, not protection:
// anyone with the program has the key. They are settings so that no build
// buries them in code; the defaults below are the values files are written
// with and must not change.
struct TypeParametresChiffrementNetTable {
    TGUID Cle = "{6B1E3F52-8C07-4D9A-A2E5-3F90B17C4D68}"_guid;
    TGUID VecteurInitialisation = "{C42A97D1-05E6-4B3F-9871-2DA6E0F5B83C}"_guid;
};
// The process's settings (defaults until someone changes them).
TypeParametresChiffrementNetTable& ParametresChiffrementNetTable();

class TCustomNetTable : public TCustomNetDonnee {
public:
    TCustomNetTable(TNetBase* ANetBase, const QString& ANom, const std::vector<uint8_t>& ANumeros);
    ~TCustomNetTable() override;

    // The second construction step, which reaches the overrides: the options,
    // the record serializer, the working record and the cipher. The base
    // calls it once when it declares the table.
    void Preparer();
    bool Prepare() const { return FSerialisateur != nullptr; }

    virtual TypeOptionsNetTable OptionsParDefaut() const { return TypeOptionsNetTable(); }
    // The serializer of the table's stored record type.
    virtual IPtr<ISerialisateurParametre> CreerSerialisateurEnregistrement(uint32_t AOptions) = 0;
    // In-memory record from stored record, and back.
    virtual void ConvertirDepuisStockage(const void* AStocke, void* AEnregistrement, IPtr<IErreur>& AErreur,
                                         bool AFlag) = 0;
    virtual void ConvertirVersStockage(const void* AEnregistrement, void* AStocke, IPtr<IErreur>& AErreur, void* AExtra,
                                       bool AFlag) = 0;
    virtual uint32_t NombreArticles() = 0;

    // The working record's value converted into AEnregistrement.
    void ConvertirEnregistrementLu(void* AEnregistrement, IPtr<IErreur>& AErreur, bool AFlag);
    // AEnregistrement converted into the working record, emptied first.
    void ConvertirEnregistrementAEcrire(const void* AEnregistrement, IPtr<IErreur>& AErreur, void* AExtra, bool AFlag);
    int32_t TailleEnregistrement() const;

    // For CreerSerialisateurEnregistrement: the serializer of ATypeInfo; the
    // size and options are not used.
    static IPtr<ISerialisateurParametre> CreerSerialisateurDepuisType(const TTypeInfo* ATypeInfo, int32_t ATaille,
                                                                      uint32_t AOptions);

    const TypeOptionsNetTable& Options() const { return FOptions; }
    ISerialisateurParametre* Serialisateur() const { return FSerialisateur.get(); }
    TConteneurParametre* EnregistrementTravail() const { return FEnregistrement; }
    void* ValeurTravail() const;

protected:
    // Present only for enciphered tables.
    TFluxMemoire* FluxChiffrement() const { return FFluxChiffrement.get(); }
    TBinaryFormatter* FormatterChiffrement() const { return FFormatterChiffrement; }
    TChiffreurAES128* Chiffreur() const { return FChiffreur.get(); }

private:
    TypeOptionsNetTable FOptions;
    IPtr<ISerialisateurParametre> FSerialisateur;
    TConteneurParametre* FEnregistrement = nullptr;
    std::unique_ptr<TFluxMemoire> FFluxChiffrement;
    TBinaryFormatter* FFormatterChiffrement = nullptr;
    IPtr<IInterface> FGardeFormatterChiffrement;
    std::unique_ptr<TChiffreurAES128> FChiffreur;
};

} // namespace vsm
