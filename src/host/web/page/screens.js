// What the page shows in front of the game: the loading screen, the request to turn the phone, and failures.

const translations = {
  en: {
    turn: 'Turn your phone',
    noGraphics: 'This game needs WebGL, which your browser lacks or has switched off.',
    notLoaded: 'The game could not be loaded.',
    stopped: 'The game has stopped.',
    retry: 'Try again',
  },
  uk: {
    turn: 'Поверніть телефон',
    noGraphics: 'Для гри потрібен WebGL, але у вашому браузері його немає або його вимкнено.',
    notLoaded: 'Не вдалося завантажити гру.',
    stopped: 'Гра зупинилася.',
    retry: 'Спробувати ще раз',
  },
  ru: {
    turn: 'Поверните телефон',
    noGraphics: 'Для игры нужен WebGL, но в вашем браузере его нет или он отключён.',
    notLoaded: 'Не удалось загрузить игру.',
    stopped: 'Игра остановилась.',
    retry: 'Попробовать снова',
  },
};

const language = Object.keys(translations).find((code) => navigator.language.split('-')[0] === code) ?? 'en';
const phrases = translations[language];
document.documentElement.lang = language;
for (const element of document.querySelectorAll('[data-phrase]')) element.textContent = phrases[element.dataset.phrase];

export const loading = document.querySelector('#loading');
export const upright = document.querySelector('#upright');
export const failure = document.querySelector('#failure');

export function showProgress(share) {
  loading.querySelector('progress').value = share;
}

/** The first failure stays, since later ones follow from it. */
export function showFailure(phrase, detail = '') {
  if (!failure.hidden) return;
  failure.querySelector('p').textContent = phrases[phrase];
  failure.querySelector('small').textContent = detail;
  failure.hidden = false;
}
