#pragma once
// What a stored base does with each attempt to open its file in one of its
// opening modes: a lock-result handler is told of every success and every
// failure. The base handler turns a final failure into EExceptionVerrouillageFichier
// with a message that says why (read-only, in use, no rights).

#include "core/objects/ObjetInterfacable.h"
#include "store/net/VerrouFichierBase.h"

#include <QtCore/QString>

namespace vsm {

class TNetBase;

struct IGestionResultatVerrouillageFichier : IInterface {
    static constexpr TGUID IID = "{0FDC5290-D068-441E-AB6C-F5CD55979B39}"_guid;
    // The attempt in AMode failed; AModeSuivant is the mode tried next
    // (GOF_Aucun after the last). Raising stops the opening; returning lets the
    // next mode be tried. ACheminFichier is the base file's path.
    virtual void EchecOuverture(TNetBase* ANetBase, TypeModeOuvertureFichier AMode, const QString& ACheminFichier,
                                TypeModeOuvertureFichier AModeSuivant) = 0;
    virtual void SuccesOuverture(TNetBase* ANetBase, TypeModeOuvertureFichier AMode) = 0;
};

class TCustomGestionnaireResultatVerrouillageFichier : public TObjetInterfacable,
                                                       public IGestionResultatVerrouillageFichier {
    VSM_INTERFACES(TObjetInterfacable, IGestionResultatVerrouillageFichier)
public:
    explicit TCustomGestionnaireResultatVerrouillageFichier(bool ALiberationAutomatique = true)
        : TObjetInterfacable(ALiberationAutomatique) {}

    void EchecOuverture(TNetBase* ANetBase, TypeModeOuvertureFichier AMode, const QString& ACheminFichier,
                        TypeModeOuvertureFichier AModeSuivant) override = 0;
    void SuccesOuverture(TNetBase* ANetBase, TypeModeOuvertureFichier AMode) override;

    // A silent handler never shows a message box.
    bool Silencieux() const { return FSilencieux; }
    void SetSilencieux(bool AValeur) { FSilencieux = AValeur; }

    // Always raises EExceptionVerrouillageFichier carrying a TErreur:
    // "la base %s est en lecture seule." for an existing read-only file, "la
    // base %s est en cours d'utilisation." for another existing file, "Vous ne
    // possédez pas les droits permettant d'écrire le fichier %s" when the file
    // does not exist. With AAfficher, unless silent, the message is shown first.
    [[noreturn]] void SignalerEchec(TNetBase* ANetBase, const QString& ACheminFichier, bool AAfficher);

    // The file exists and cannot be written (no write permission at all, or none for this process).
    static bool EstEnLectureSeule(const QString& ACheminFichier);

private:
    bool FSilencieux = false;
};

// The handler of auxiliary bases: the first failure ends the opening, without a message box.
class TGestionnaireResultatVerrouillageFichierAuxiliaire : public TCustomGestionnaireResultatVerrouillageFichier {
public:
    using TCustomGestionnaireResultatVerrouillageFichier::TCustomGestionnaireResultatVerrouillageFichier;
    void EchecOuverture(TNetBase* ANetBase, TypeModeOuvertureFichier AMode, const QString& ACheminFichier,
                        TypeModeOuvertureFichier AModeSuivant) override;
};

} // namespace vsm
