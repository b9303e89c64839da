#pragma once
// Saving a file so that a failure or a crash never leaves a broken file: the
// new content goes to a temporary file in the same folder, which is flushed to
// the disk (a failed flush is a failed save), then renamed over the target, and
// the folder is flushed last. Until the rename, the target keeps its previous
// content; after it, the target holds the complete new content. The previous
// version can be kept under a backup name (the ".bak" of a file set).
//
//   TFichierSur f(chemin, chemin + ".bak");
//   if (!f.Ouvrir() || f.Write(p, n) != n || !f.Valider())
//       ... f.Erreur() says what failed; the target is unchanged ...
//
// The object is a stream over the temporary file, so formatters can write
// through it (and seek back to patch a length). A link at the target path is
// followed: the file it designates is replaced, the link stays.

#include "core/meta/Flux.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>

namespace vsm {

// The steps of a save, in order.
enum class TypeEtapeFichierSur : uint8_t {
    efsEcriture,     // one Write call into the temporary file
    efsFlush,        // flushing the temporary file to the disk
    efsSauvegarde,   // keeping the previous version under the backup name
    efsRenommage,    // renaming the temporary file over the target
    efsFlushDossier, // flushing the folder that holds the target
};

// Faults a test makes happen during saves (see TPannesFichierSur).
struct TypePannesFichierSur {
    // The k-th write of a save (from 1) fails and writes nothing; 0: none.
    int EchecEcriture = 0;
    // The k-th write of a save writes half its bytes, then fails as a full disk does.
    int CoupureEcriture = 0;
    bool EchecFlush = false;
    bool EchecSauvegarde = false;
    bool EchecRenommage = false;
    bool EchecFlushDossier = false;
    // Called before each step with the step and, for writes, their number (from
    // 1); lets a test stop or kill the process at a chosen point.
    std::function<void(TypeEtapeFichierSur AEtape, int ANumero)> AvantEtape;
};

// Installs faults for every save of the process while it lives; restores the
// previous ones when destroyed. For tests only.
class TPannesFichierSur {
public:
    explicit TPannesFichierSur(const TypePannesFichierSur& APannes);
    ~TPannesFichierSur();
    TPannesFichierSur(const TPannesFichierSur&) = delete;
    TPannesFichierSur& operator=(const TPannesFichierSur&) = delete;

private:
    TypePannesFichierSur FPannes;
    const TypePannesFichierSur* FPrecedentes;
};

class TFichierSur : public TFlux {
public:
    // ACheminSauvegarde: where the previous version of the target is kept; empty: not kept.
    explicit TFichierSur(const QString& AChemin, const QString& ACheminSauvegarde = QString());
    // Abandons the save when it was not validated.
    ~TFichierSur() override;

    // Creates the temporary file beside the target; false when it cannot.
    bool Ouvrir();
    // Flushes the temporary file, keeps the previous version when asked, renames
    // the temporary file over the target and flushes the folder. False when any
    // step failed or an earlier write was refused; the target then keeps its
    // previous content and the backup its own, except when the folder flush or
    // the renaming of the backup fails: the target then already holds the new
    // content in full, but the save is not known to be durable or the previous
    // version was not kept.
    bool Valider();
    // Deletes the temporary file; the target is untouched.
    void Abandonner();

    // TFlux over the temporary file. A refused or short write marks the save
    // as failed: Valider will refuse it.
    int64_t Read(void* ATampon, int64_t ACompte) override;
    int64_t Write(const void* ATampon, int64_t ACompte) override;
    int64_t Seek(int64_t ADecalage, TypeOrigineFlux AOrigine) override;
    int64_t Size() const override;
    bool SetSize(int64_t ATaille) override;

    bool Ouvert() const { return FFd >= 0; }
    const QString& Chemin() const { return FChemin; }
    const QString& CheminTemporaire() const { return FCheminTemporaire; }
    // The text of the first failure ("" when none), and its system error number.
    const QString& Erreur() const { return FErreur; }
    int CodeErreur() const { return FCodeErreur; }

    // Writes AContenu to AChemin in one save. False on failure, with the text in AErreur.
    static bool Ecrire(const QString& AChemin, const QByteArray& AContenu, QString* AErreur = nullptr,
                       const QString& ACheminSauvegarde = QString());

private:
    bool Echouer(const QString& AOperation, int ACode);
    // Copies the target aside (ACopie: the copy's path; empty when there is no target).
    bool PreparerVersionPrecedente(const QByteArray& ACible, QByteArray& ACopie);

    QString FChemin;
    QString FCheminSauvegarde;
    QString FCheminTemporaire;
    QString FErreur;
    int FCodeErreur = 0;
    int FFd = -1;
    int FNombreEcritures = 0;
    bool FEchecEcriture = false;
};

} // namespace vsm
