#pragma once
// The file object of a stored base: the base file's path and extension, the
// open file, the data blocks of the base in registration order; it reads the
// whole base through the formatter class that recognises the file, writes it
// through the current class, appends command sections and flushes.
//
// Saving never rewrites the live file in place: the whole image is built in
// memory, written to a temporary file in the same folder, flushed, renamed
// over the base file (the previous version kept as the ".bak" companion), and
// the open file is then reopened on the new content. A save that fails at any
// step leaves the previous file as it was. Copies to another path go through
// the same crash-safe writer.

#include "core/meta/BinaryFormatter.h"
#include "core/meta/Resultat.h"
#include "store/net/NetDonnee.h"
#include "store/net/NetFormatter.h"
#include "store/net/VerrouFichierBase.h"

#include <QtCore/QStringList>

#include <memory>
#include <vector>

namespace vsm {

class TCompresseurZip;
class TCustomNetDonnee;
class TGestionnaireInvocateursMultiples;
class TNetBase;
struct IListeNetFormatterClass;
struct IProgression;

// The open file: a stream (over a file opened in one of the sharing modes, or
// in memory) wrapped in a binary formatter, whose interfaces (IFormatter,
// IBinaryFormatter) the object answers.
class TFichierReseau : public TObjetInterfacable {
public:
    // How many times an opening asked to retry is attempted, and the pause between two.
    static constexpr int NombreMaxTentatives = 5;
    static constexpr int PauseEntreTentativesMs = 20;

    // Over a file. With AReplacer an existing file is set aside (renamed to a
    // GUID name in its folder) and a new empty one created; without it a
    // missing file is created only with ACreer. EFCreateError "Impossible de
    // créer le fichier %s" when it cannot be.
    TFichierReseau(const QString& AChemin, bool AReessayer, bool AReplacer, bool ACreer,
                   TypeModeOuvertureFichier AMode);
    // Opened as above, then filled with the whole content of ASource's stream
    // (EFCreateError when the copy comes out short).
    TFichierReseau(const QString& AChemin, bool AReessayer, bool AReplacer, bool ACreer, TypeModeOuvertureFichier AMode,
                   TFichierReseau& ASource);
    // Over a memory stream (ADonnees copied in, position 0).
    explicit TFichierReseau(const QByteArray& ADonnees = QByteArray());
    ~TFichierReseau() override;

    TBinaryFormatter* Formatter() const { return FFormatter; }
    TFlux* Flux() const { return FFlux.get(); }
    // Flushes a file stream to the disk; true for a memory stream.
    bool Vider();
    bool EstFichier() const { return FEstFichier; }

protected:
    bool ChercherInterface(const TGUID& AIID, void** AObjet) override;

private:
    void Ouvrir(const QString& AChemin, TypeModeOuvertureFichier AMode);

    std::unique_ptr<TFlux> FFlux;
    TBinaryFormatter* FFormatter = nullptr;
    IPtr<IInterface> FGardeFormatter;
    bool FEstFichier = false;
};

struct IFichierNetBase : IInterface {
    static constexpr TGUID IID = "{5A0C7E1B-93D4-4F62-8B2E-C1D6A7F30E94}"_guid;
    virtual void SetExtension(const QString& AExtension) = 0;
    virtual QString GetExtension() = 0;
    virtual QString GetChemin() = 0;
    virtual void SetChemin(const QString& AChemin, bool APrendreExtension) = 0;
    virtual bool FichierValide() = 0;
    virtual bool Existe() = 0;
    virtual bool Supprimer() = 0;
    virtual TFichierReseau* GetFichierReseau() = 0;
    // Takes ownership of AFichier; the previous open file is freed.
    virtual void SetFichierReseau(TFichierReseau* AFichier) = 0;
    virtual TNetBase* Proprietaire() = 0;
    // Replaces an existing file at AChemin by an empty one; "Impossible de
    // copier le fichier %s en %s" on failure.
    virtual void ViderDestination(const QString& AChemin, IPtr<IErreur>& AErreur) = 0;
    // AMode 1: the file on the disk is copied; AMode 0: the open file's
    // content. The target is written crash-safe. "Impossible de copier le
    // fichier %s en %s" otherwise and on any failure.
    virtual void CopierVers(const QString& AChemin, int32_t AMode, IPtr<IErreur>& AErreur) = 0;
    // The file's content as a blob (signed 32-bit count, then the bytes); a
    // file not open is opened read-only for this and closed after.
    virtual void EcrireDans(IFormatter* AFormatter) = 0;
    // Adds the open file's content to the archive; false when the file does
    // not exist or is not open.
    virtual bool AjouterAuZip(TCompresseurZip* AZipper) = 0;
    virtual void Creer(TypeModeOuvertureFichier AMode, IPtr<IErreur>& AErreur) = 0;
    virtual void Ouvrir(TypeModeOuvertureFichier AMode, bool AReessayer, IPtr<IErreur>& AErreur) = 0;
    virtual void Fermer() = 0;
    virtual void Flush() = 0;
    virtual int64_t Taille() = 0;
    // The product kind of the bases the writing class writes (0 without one).
    virtual uint8_t GenreProduitFormatter() = 0;
    virtual void Reouvrir(bool AReouvrir) = 0;
    // The position of the block among the registered ones.
    virtual int32_t AjouterDonnee(TCustomNetDonnee* ADonnee) = 0;
    virtual bool EcrituresEnAttente() = 0;
    // Appends already serialised command sections at the end of the open file.
    // A failed append is cut off again, so that the file never ends with a
    // torn section followed by later ones.
    virtual void EcrireCommandes(const std::vector<QByteArray>& ACommandes, IPtr<IErreur>& AErreur) = 0;
    // The multicast invoker manager of the application (not owned).
    virtual void SetGestionnaireInvocateurs(TGestionnaireInvocateursMultiples* AGestionnaire) = 0;
    virtual TGestionnaireInvocateursMultiples* GetGestionnaireInvocateurs() = 0;
    // ANomsClasses receives the class names of the tables read. AProgression,
    // when given, advances by one per section.
    virtual void Lire(QStringList& ANomsClasses, IPtr<IErreur>& AErreur, IProgression* AProgression = nullptr) = 0;
    // Into ADestination as a blob, or (null) over the base file. AProgression,
    // when given, advances by one per block.
    virtual void Ecrire(IFormatter* ADestination, IPtr<IErreur>& AErreur, IProgression* AProgression = nullptr) = 0;
    // The parameter section's content, written and read through AFormatter.
    virtual void EcrireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) = 0;
    virtual void LireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) = 0;
    virtual const std::vector<TCustomNetDonnee*>& Donnees() = 0;
};

class TFichierNetBase : public TObjetInterfacable, public INetEnvoiPartiel, public IFichierNetBase {
    VSM_INTERFACES(TObjetInterfacable, INetEnvoiPartiel, IFichierNetBase)
public:
    TFichierNetBase(TNetBase* AProprietaire, IPtr<IListeNetFormatterClass> AListeFormatters, const QString& AExtension);
    ~TFichierNetBase() override;

    void SetExtension(const QString& AExtension) override;
    QString GetExtension() override { return FExtension; }
    QString GetChemin() override { return FChemin; }
    void SetChemin(const QString& AChemin, bool APrendreExtension) override;
    bool FichierValide() override;
    bool Existe() override;
    bool Supprimer() override;
    TFichierReseau* GetFichierReseau() override { return FFichierOuvert; }
    void SetFichierReseau(TFichierReseau* AFichier) override;
    TNetBase* Proprietaire() override { return FProprietaire; }
    void ViderDestination(const QString& AChemin, IPtr<IErreur>& AErreur) override;
    void CopierVers(const QString& AChemin, int32_t AMode, IPtr<IErreur>& AErreur) override;
    void EcrireDans(IFormatter* AFormatter) override;
    bool AjouterAuZip(TCompresseurZip* AZipper) override;
    // "Impossible de créer le fichier %s".
    void Creer(TypeModeOuvertureFichier AMode, IPtr<IErreur>& AErreur) override;
    // "Impossible d'ouvrir le fichier %s", "Le fichier %s n'existe pas".
    void Ouvrir(TypeModeOuvertureFichier AMode, bool AReessayer, IPtr<IErreur>& AErreur) override;
    void Fermer() override;
    // EExceptionEcritureFichierPhysique when the disk refuses.
    void Flush() override;
    int64_t Taille() override;
    uint8_t GenreProduitFormatter() override;
    void Reouvrir(bool AReouvrir) override;
    int32_t AjouterDonnee(TCustomNetDonnee* ADonnee) override;
    bool EcrituresEnAttente() override { return FEcrituresEnAttente; }
    void EcrireCommandes(const std::vector<QByteArray>& ACommandes, IPtr<IErreur>& AErreur) override;
    void SetGestionnaireInvocateurs(TGestionnaireInvocateursMultiples* AGestionnaire) override {
        FGestionnaireInvocateurs = AGestionnaire;
    }
    TGestionnaireInvocateursMultiples* GetGestionnaireInvocateurs() override { return FGestionnaireInvocateurs; }
    void Lire(QStringList& ANomsClasses, IPtr<IErreur>& AErreur, IProgression* AProgression = nullptr) override;
    void Ecrire(IFormatter* ADestination, IPtr<IErreur>& AErreur, IProgression* AProgression = nullptr) override;
    void EcrireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
    void LireParametres(IFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
    const std::vector<TCustomNetDonnee*>& Donnees() override { return FDonnees; }

    // Partial sending of the file: turned on and off for every registered
    // block (the base's state element 8 drives it).
    void DebutEnvoiPartiel() override {}
    void FinEnvoiPartiel() override {}
    bool GetEnvoiPartiel() override { return FEnvoiPartiel; }
    void SetEnvoiPartiel(bool AValeur) override;

    TypeModeOuvertureFichier ModeOuverture() const { return FModeOuverture; }
    // The companion that keeps the previous version of the base file.
    QString CheminSauvegarde() const;
    // The whole image of the base as Ecrire writes it (for a copy or a test).
    QByteArray Image(IPtr<IErreur>& AErreur, IProgression* AProgression = nullptr);

private:
    void RetirerDonnee(TCustomNetDonnee* ADonnee);
    void LireCommandes(IFormatter* AFormatter, IPtr<IErreur>& AErreur);
    IPtr<IErreur> ErreurCopie(const QString& ACible) const;

    QString FExtension;
    QString FChemin;
    std::vector<TCustomNetDonnee*> FDonnees;
    IPtr<IListeNetFormatterClass> FListeFormatters;
    bool FEcrituresEnAttente = false;
    TNetBase* FProprietaire;
    TFichierReseau* FFichierOuvert = nullptr;
    TypeModeOuvertureFichier FModeOuverture = GOF_LectureEcriture;
    TGestionnaireInvocateursMultiples* FGestionnaireInvocateurs = nullptr;
    bool FEnvoiPartiel = false;
};

} // namespace vsm
