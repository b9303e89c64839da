#pragma once
// The base of the formatters that write and read stored bases, and the list
// that picks, for a given file, the formatter class able to read it (each file
// generation is recognised by the 16-bit signature at the start of the file).
//
// A formatter class is a class reference: a descriptor (TClasseNetFormatter)
// holding its name, its parent and its class-level operations.

#include "core/meta/BinaryFormatter.h"
#include "core/meta/Resultat.h"
#include "core/options/Version.h"

namespace vsm {

class TCustomNetDonnee;
class TNetFormatter;
struct IFichierNetBase;

// The section operations of a stored-base formatter. Reached from the
// formatter by interface query; the formatter itself is an IBinaryFormatter.
struct INetFormatter : IInterface {
    static constexpr TGUID IID = "{C7CE68D5-9BC1-43B9-AD49-890A4CF81D71}"_guid;
    virtual void LireEntete(IPtr<IErreur>& AErreur) = 0;
    virtual bool EstSurNetDonnee() = 0;
    // ADonnee: the block read, null when the section named none the base knows.
    virtual void LireNetDonnee(TCustomNetDonnee*& ADonnee, IPtr<IErreur>& AErreur) = 0;
    virtual bool EstSurCommande() = 0;
    virtual void LireCommande(IPtr<IInterface>& ACommande, IPtr<IErreur>& AErreur) = 0;
    virtual void EcrireEntete(IPtr<IErreur>& AErreur) = 0;
    virtual void EcrireNetDonnee(TCustomNetDonnee* ADonnee, IPtr<IErreur>& AErreur) = 0;
    virtual void EcrireCommande(IInterface* ACommande, IPtr<IErreur>& AErreur) = 0;
};

struct INetTranslateurNomNetDonnee : IInterface {
    static constexpr TGUID IID = "{AB69B256-2F5A-4B71-80F4-A321DA8A1CF4}"_guid;
    // The current name of the block stored as ANom in a file of version AVersion.
    virtual QString TranslaterNomNetDonnee(const QString& ANom, const TypeVersion& AVersion) = 0;
};

// The class reference of a formatter class.
struct TClasseNetFormatter : TClassInfo {
    TNetFormatter* (*CreerSurFichier)(const TClasseNetFormatter* AClasse, IFichierNetBase* AFichier);
    TNetFormatter* (*CreerSurFormatter)(const TClasseNetFormatter* AClasse, IBinaryFormatter* AFormatter);
    // Whether the class reads a file whose first 16 bits are ASignature.
    bool (*SaitLire)(const TClasseNetFormatter* AClasse, uint16_t ASignature, const QString& AExtension,
                     IBinaryFormatter* AFormatter);
    // The product kind of the bases the class writes.
    uint8_t (*GenreProduit)(const TClasseNetFormatter* AClasse);
    // The text encoding of the format.
    const TEncodageChaines* (*EncodageParDefaut)(const TClasseNetFormatter* AClasse);
};

class TNetFormatter : public TBinaryFormatter, public INetFormatter, public INetTranslateurNomNetDonnee {
    VSM_INTERFACES(TBinaryFormatter, INetFormatter, INetTranslateurNomNetDonnee)
public:
    // Over the open file of a base file object: its stream, in the class's
    // encoding (which the file's own formatter takes too).
    TNetFormatter(const TClasseNetFormatter* AClasse, IFichierNetBase* AFichier);
    // Over another binary formatter: same stream, same encoding.
    TNetFormatter(const TClasseNetFormatter* AClasse, IBinaryFormatter* AFormatter);
    ~TNetFormatter() override;

    const TClasseNetFormatter* Classe() const { return FClasse; }
    IFichierNetBase* Fichier() const { return FFichier.get(); }

    // The section operations do nothing here and never fail.
    void LireEntete(IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
    bool EstSurNetDonnee() override { return false; }
    void LireNetDonnee(TCustomNetDonnee*& ADonnee, IPtr<IErreur>& AErreur) override;
    bool EstSurCommande() override { return false; }
    void LireCommande(IPtr<IInterface>& ACommande, IPtr<IErreur>& AErreur) override;
    void EcrireEntete(IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
    void EcrireNetDonnee(TCustomNetDonnee*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
    void EcrireCommande(IInterface*, IPtr<IErreur>& AErreur) override { AErreur = nullptr; }
    // The name unchanged; formatters of older files rename blocks.
    QString TranslaterNomNetDonnee(const QString& ANom, const TypeVersion&) override { return ANom; }

    // The version and product kind of the file the formatter stands on; a
    // negative result when they cannot be read.
    virtual int32_t LireVersion(TypeVersion& AVersion, uint8_t& AGenreProduit) = 0;

    // The class-level defaults of the base class.
    static bool SaitLireDefaut(const TClasseNetFormatter*, uint16_t, const QString&, IBinaryFormatter*) {
        return false;
    }
    static const TEncodageChaines* EncodageDefaut(const TClasseNetFormatter*);

private:
    const TClasseNetFormatter* FClasse;
    IPtr<IFichierNetBase> FFichier;
};

struct IListeNetFormatterClass : IInterface {
    static constexpr TGUID IID = "{2010B855-F1C3-4C45-8AEF-4FFC27F847D0}"_guid;
    // The class that writes a new file.
    virtual const TClasseNetFormatter* ClasseCourante() = 0;
    virtual const TClasseNetFormatter* ClassePourFichier(IFichierNetBase* AFichier) = 0;
    // The first candidate that reads the stream's signature; null when none.
    virtual const TClasseNetFormatter* ClassePourFormatter(IBinaryFormatter* AFormatter, const QString& AExtension) = 0;
    // -3 no such file, -2 the file could not be opened or read, -1 no
    // candidate recognises it, else the class's LireVersion.
    virtual int32_t LireVersionFichier(const QString& ANomFichier, const TClasseNetFormatter*& AClasse,
                                       TypeVersion& AVersion, uint8_t& AGenreProduit) = 0;
    // Leaves the stream where it was.
    virtual int32_t LireVersionFormatter(IBinaryFormatter* AFormatter, const QString& AExtension,
                                         const TClasseNetFormatter*& AClasse, TypeVersion& AVersion,
                                         uint8_t& AGenreProduit) = 0;
};

// A concrete list gives its current class and its candidates (tried in order) at creation.
class TListeNetFormatterClass : public TObjetInterfacable, public IListeNetFormatterClass {
    VSM_INTERFACES(TObjetInterfacable, IListeNetFormatterClass)
public:
    TListeNetFormatterClass(const TClasseNetFormatter* AClasseCourante,
                            std::vector<const TClasseNetFormatter*> ACandidats);

    const TClasseNetFormatter* ClasseCourante() override { return FClasseCourante; }
    const TClasseNetFormatter* ClassePourFichier(IFichierNetBase* AFichier) override;
    const TClasseNetFormatter* ClassePourFormatter(IBinaryFormatter* AFormatter, const QString& AExtension) override;
    int32_t LireVersionFichier(const QString& ANomFichier, const TClasseNetFormatter*& AClasse, TypeVersion& AVersion,
                               uint8_t& AGenreProduit) override;
    int32_t LireVersionFormatter(IBinaryFormatter* AFormatter, const QString& AExtension,
                                 const TClasseNetFormatter*& AClasse, TypeVersion& AVersion,
                                 uint8_t& AGenreProduit) override;

    // The extension of a file name from its last "." (dot included); empty
    // when the name has none after its last "\", "/" or ":".
    static QString ExtensionDe(const QString& ANomFichier);

private:
    const TClasseNetFormatter* FClasseCourante;
    std::vector<const TClasseNetFormatter*> FCandidats;
};

} // namespace vsm
