#include "core/meta/Resultat.h"

namespace vsm {

TResultat::~TResultat() = default;

namespace {
void Descendants(IResultat* AResultat, IResultats& AListe) {
    for (const IPtr<IResultat>& r : AResultat->Resultats()) {
        AListe.push_back(r);
        Descendants(r.get(), AListe);
    }
}
} // namespace

IResultats TResultat::TousLesResultats() {
    IResultats r;
    Descendants(this, r);
    return r;
}

void TResultat::Lever() {
    IPtr<IResultat> moi(static_cast<IResultat*>(this));
    if (EstAnnulation())
        throw EResultatAnnulation(moi);
    throw EResultat(moi);
}

void TResultat::AjouterResultat(IResultat* AResultat) {
    if (!AResultat)
        return;
    // A result inside its own tree would make every walk of it endless.
    IResultat* moi = static_cast<IResultat*>(this);
    bool cycle = AResultat == moi;
    if (!cycle)
        for (const IPtr<IResultat>& d : AResultat->TousLesResultats())
            if (d.get() == moi) {
                cycle = true;
                break;
            }
    if (cycle)
        throw EInvalidOperation(QStringLiteral("Un résultat ne peut pas contenir un résultat qui le contient"));
    FResultats.emplace_back(AResultat);
}

void TResultat::AjouterA(IResultat* AParent) {
    if (AParent)
        AParent->AjouterResultat(this);
}

void TResultat::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    AFormatter->EcrireEntier(int32_t(FResultats.size()));
    for (const IPtr<IResultat>& r : FResultats)
        AFormatter->EcrireInterface(r.get(), AFormat);
}

void TResultat::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    int32_t n = 0;
    if (AFormatter->LireEntier(n) < 0)
        return;
    for (int32_t i = 0; i < n; ++i) {
        IPtr<IInterface> objet = AFormatter->LireInterface(AFormat);
        if (IPtr<IResultat> r = Supports<IResultat>(objet))
            AjouterResultat(r.get());
        LibererObjetLu(objet);
    }
}

void TErreur_::AjouterDansErreur(IPtr<IErreur>& AErreur, const QString& ATexte) {
    if (!AErreur)
        AErreur = IPtr<IErreur>(Creer<TErreur>(ATexte));
    AErreur->AjouterResultat(static_cast<IErreur*>(this));
}

void TErreur::Serialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TErreur_::Serialiser(AFormatter, AFormat);
    AFormatter->EcrireChaine(FMessage);
}

void TErreur::Deserialiser(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
    TErreur_::Deserialiser(AFormatter, AFormat);
    QString message;
    if (AFormatter->LireChaine(message) >= 0)
        FMessage = message;
}

EResultat::EResultat(IPtr<IResultat> AResultat) : FResultat(std::move(AResultat)) {
    if (FResultat)
        SetMessage(FResultat->Message());
}

void EResultat::AjouterResultatParent(IPtr<IResultat> AResultat) {
    if (!AResultat)
        return;
    AResultat->AjouterResultat(FResultat.get());
    FResultat = std::move(AResultat);
    SetMessage(FResultat->Message());
}

void EResultat::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireInterface(FResultat.get(), AFormat);
}

void EResultat::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    EExceptionSerialisable::Deserialiser(AFormateur, AFormat);
    IPtr<IInterface> objet = AFormateur->LireInterface(AFormat);
    FResultat = Supports<IResultat>(objet);
    if (FResultat)
        SetMessage(FResultat->Message());
    LibererObjetLu(objet);
}

} // namespace vsm
