#include "ui/controls/OvbsSkinData.h"

#include "platform/vcl/Images.h"
#include "ui/controls/OvGraphicType.h"

#include <QtCore/QtDebug>

namespace vsm {

namespace {

constexpr TColor cMagenta = 0xFF00FF;

std::unique_ptr<vcl::TBitmap> Copie(const vcl::TBitmap& ASource) {
    auto b = std::make_unique<vcl::TBitmap>();
    b->Assign(ASource);
    return b;
}

vcl::TFont Police(bool AGras, TColor ACouleur) {
    vcl::TFont f;
    f.Name = QStringLiteral("Arial");
    f.Height = -11; // 8 points
    f.Color = ACouleur;
    if (AGras)
        f.Style.Inclure(vcl::TFontStyle::fsBold);
    return f;
}

} // namespace

TOvbsSkinData::TOvbsSkinData() {
    const vcl::TFont defaut;
    const std::pair<bool, TColor> polices[] = {{false, clBlack}, {false, clBlack}, {false, clBlack},    {true, clWhite},
                                               {false, clBlack}, {true, clBlack},  {true, defaut.Color}};
    for (auto [gras, couleur] : polices)
        FPolices.push_back(std::make_unique<vcl::TFont>(Police(gras, couleur)));
}

TOvbsSkinData::~TOvbsSkinData() = default;

vcl::TFont& TOvbsSkinData::GetPolice(int ANumero) {
    if (ANumero < 0)
        throw ERangeError(QStringLiteral("Erreur de vérification d'étendue"));
    if (size_t(ANumero) >= FPolices.size())
        FPolices.resize(size_t(ANumero) + 1);
    if (!FPolices[size_t(ANumero)])
        FPolices[size_t(ANumero)] = std::make_unique<vcl::TFont>();
    return *FPolices[size_t(ANumero)];
}

bool TOvbsSkinData::EstImageExclue(const QString& ANom) {
    const QString n = ANom.toUpper();
    return n.contains(QStringLiteral("MASK")) || n.contains(QStringLiteral("CI_"));
}

std::unique_ptr<TBitmapChangeColor> TOvbsSkinData::Moteur(const TJeuxCouleurs& ASource, const TJeuxCouleurs& ACible,
                                                          bool ASeulementCouleursDuJeu) {
    auto moteur = std::make_unique<TBitmapChangeColor>();
    if (TUtilitairesCouleur::EstUnNiveauDeGris(ACible.CouleurSombre))
        moteur->SetIgnoreNiveauxGris(false);
    moteur->SetChangeSeulementCouleursDuJeuDeCouleur(ASeulementCouleursDuJeu);
    moteur->AjouterCouleursEnCorrespondance(ASource.CouleurSombre, ACible.CouleurSombre);
    moteur->AjouterCouleursEnCorrespondance(ASource.CouleurFoncee, ACible.CouleurFoncee);
    moteur->AjouterCouleursEnCorrespondance(ASource.CouleurMoyen2, ACible.CouleurMoyen2);
    moteur->AjouterCouleursEnCorrespondance(ASource.CouleurMoyen1, ACible.CouleurMoyen1);
    moteur->AjouterCouleursEnCorrespondance(ASource.CouleurClaire, ACible.CouleurClaire);
    moteur->AjouterCouleursEnCorrespondance(ASource.CouleurLegere, ACible.CouleurLegere);
    moteur->AjouterCouleursEnCorrespondance(ASource.CouleurLight, ACible.CouleurLight);
    return moteur;
}

bool TOvbsSkinData::Recolorer(TBitmapChangeColor& AMoteur, const std::vector<vcl::TBitmap*>& AImages, bool& AEchec,
                              const QStringList* ANoms) {
    for (size_t i = 0; i < AImages.size() && !AEchec; ++i) {
        if (ANoms && int(i) < ANoms->size() && EstImageExclue(ANoms->at(int(i))))
            continue;
        if (!AImages[i] || !AMoteur.ChangeImage(*AImages[i]))
            AEchec = true;
    }
    return !AEchec;
}

bool TOvbsSkinData::AppliquerJeuDeCouleurs(vcl::TBitmap& ABitmap, const TJeuxCouleurs& ASource,
                                           bool ASeulementCouleursDuJeu, const TJeuxCouleurs* ACible) {
    return AppliquerJeuDeCouleurs(std::vector<vcl::TBitmap*>{&ABitmap}, ASource, ASeulementCouleursDuJeu, ACible);
}

bool TOvbsSkinData::AppliquerJeuDeCouleurs(const std::vector<vcl::TBitmap*>& AImages, const TJeuxCouleurs& ASource,
                                           bool ASeulementCouleursDuJeu, const TJeuxCouleurs* ACible) {
    auto moteur = Moteur(ASource, ACible ? *ACible : FJeuxCouleurs, ASeulementCouleursDuJeu);
    bool echec = false;
    // The skin's own pictures leave out their masks and control images.
    std::vector<vcl::TBitmap*> propres;
    for (const auto& b : ActivePictures())
        propres.push_back(b.get());
    if (AImages == propres)
        return Recolorer(*moteur, AImages, echec, &PictureNames());
    return Recolorer(*moteur, AImages, echec, nullptr);
}

bool TOvbsSkinData::ChangerCouleur(vcl::TBitmap& ABitmap, TColor ACouleurSource, bool ASeulementCouleursDuJeu,
                                   TColor ACouleurCible) {
    return ChangerCouleur(std::vector<vcl::TBitmap*>{&ABitmap}, ACouleurSource, ASeulementCouleursDuJeu, ACouleurCible);
}

bool TOvbsSkinData::ChangerCouleur(const std::vector<vcl::TBitmap*>& AImages, TColor ACouleurSource,
                                   bool ASeulementCouleursDuJeu, TColor ACouleurCible) {
    TBitmapChangeColor moteur;
    moteur.SetChangeSeulementCouleursDuJeuDeCouleur(ASeulementCouleursDuJeu);
    moteur.AjouterCouleursEnCorrespondance(ACouleurSource, ACouleurCible);
    bool echec = false;
    return Recolorer(moteur, AImages, echec, nullptr);
}

void TOvbsSkinData::SetSkinJeuxCouleurs(const TJeuxCouleurs& AValeur) {
    if (FJeuxCouleurs.EstVide()) {
        FJeuxCouleurs = AValeur;
        FJeuxCouleursNatif = AValeur;
        auto& sauvegarde = FSauvegardeImages.emplace();
        for (const auto& b : ActivePictures())
            sauvegarde.push_back(b ? Copie(*b) : nullptr);
        auto& copies = FCopiesOriginales.emplace();
        for (const TImageNommee& i : FImages)
            copies.push_back({i.Nom, Copie(*i.Image)});
        return;
    }
    FJeuxCouleurs = FJeuxCouleursNatif;
    if (FSauvegardeImages) {
        auto& images = ActivePictures();
        for (size_t i = 0; i < images.size() && i < FSauvegardeImages->size(); ++i)
            if (images[i] && (*FSauvegardeImages)[i])
                images[i]->Assign(*(*FSauvegardeImages)[i]);
    }
    if (FCopiesOriginales) {
        for (size_t i = 0; i < FImages.size() && i < FCopiesOriginales->size(); ++i) {
            FImages[i].Image->Assign(*(*FCopiesOriginales)[i].Image);
            FImages[i].Nom = (*FCopiesOriginales)[i].Nom;
        }
    }
    // One engine for the skin's pictures and the registered bitmaps.
    auto moteur = Moteur(FJeuxCouleursNatif, AValeur, false);
    bool echec = false;
    std::vector<vcl::TBitmap*> propres;
    for (const auto& b : ActivePictures())
        propres.push_back(b.get());
    Recolorer(*moteur, propres, echec, &PictureNames());
    std::vector<vcl::TBitmap*> enregistrees;
    for (const TImageNommee& i : FImages)
        enregistrees.push_back(i.Image.get());
    Recolorer(*moteur, enregistrees, echec, nullptr);
    if (echec)
        qWarning("Changement de jeu de couleurs : une image n'a pas pu être recoloriée");
    FJeuxCouleurs = AValeur;
}

void TOvbsSkinData::AjouterImage(std::unique_ptr<vcl::TBitmap> ABitmap, const QString& ANom,
                                 const TJeuxCouleurs* AJeuSource, bool ARecolorer) {
    if (!ABitmap)
        return;
    ABitmap->SetTransparent(true);
    ABitmap->SetTransparentColor(cMagenta);
    if (FCopiesOriginales)
        FCopiesOriginales->push_back({ANom, Copie(*ABitmap)});
    if (ARecolorer)
        AppliquerJeuDeCouleurs(*ABitmap, AJeuSource ? *AJeuSource : JeuDeCouleurs(cJeuCouleursImages), false);
    FImages.push_back({ANom, std::move(ABitmap)});
}

int TOvbsSkinData::PositionImage(const TListeImagesNommees& AListe, const QString& ANom) const {
    for (size_t i = 0; i < AListe.size(); ++i)
        if (AListe[i].Nom.compare(ANom, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

vcl::TBitmap* TOvbsSkinData::ImageEnregistree(const QString& ANom) const {
    const int i = PositionImage(FImages, ANom);
    return i < 0 ? nullptr : FImages[size_t(i)].Image.get();
}

void TOvbsSkinData::RechargerImages() {
    QStringList noms;
    for (const TImageNommee& i : FImages)
        noms.append(i.Nom);
    for (const QString& nom : noms) {
        std::unique_ptr<vcl::TBitmap> fraiche = ChargerGraphiqueRessource<vcl::TBitmap>(nom);
        fraiche->SetTransparent(true);
        fraiche->SetTransparentColor(cMagenta);
        if (FCopiesOriginales) {
            const int c = PositionImage(*FCopiesOriginales, nom);
            if (c >= 0)
                (*FCopiesOriginales)[size_t(c)].Image->Assign(*fraiche);
        }
        const int p = PositionImage(FImages, nom);
        if (p >= 0) {
            vcl::TBitmap& image = *FImages[size_t(p)].Image;
            image.Assign(*fraiche);
            AppliquerJeuDeCouleurs(image, JeuDeCouleurs(cJeuCouleursImages), false);
        }
    }
}

} // namespace vsm
