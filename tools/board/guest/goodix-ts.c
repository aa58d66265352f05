// The board's touch controller for an emulated board: a uinput multi-touch
// screen named as the board's driver names its device, so the panel's touch
// thread finds it by name and Qt (libinput through udev) takes it as a touch
// screen. Touches come from a command FIFO, one command a line:
//   tap X Y          finger down and up again after 80 ms
//   down X Y | move X Y | up
// Coordinates are screen pixels.
//
//   goodix-ts WIDTH HEIGHT FIFO
#include <linux/uinput.h>

#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

static int uinput = -1;
static int tracking_id;

static void emit_event(int type, int code, int value)
{
	struct input_event ev;

	memset(&ev, 0, sizeof ev);
	ev.type = type;
	ev.code = code;
	ev.value = value;
	if (write(uinput, &ev, sizeof ev) != sizeof ev)
		perror("goodix-ts: write");
}

static void abs_axis(int code, int max)
{
	struct uinput_abs_setup abs;

	memset(&abs, 0, sizeof abs);
	abs.code = code;
	abs.absinfo.maximum = max;
	ioctl(uinput, UI_SET_ABSBIT, code);
	if (ioctl(uinput, UI_ABS_SETUP, &abs) < 0)
		perror("goodix-ts: UI_ABS_SETUP");
}

static void position(int x, int y)
{
	emit_event(EV_ABS, ABS_MT_POSITION_X, x);
	emit_event(EV_ABS, ABS_MT_POSITION_Y, y);
	emit_event(EV_ABS, ABS_X, x);
	emit_event(EV_ABS, ABS_Y, y);
}

static void finger_down(int x, int y)
{
	emit_event(EV_ABS, ABS_MT_SLOT, 0);
	emit_event(EV_ABS, ABS_MT_TRACKING_ID, ++tracking_id & 0xffff);
	position(x, y);
	emit_event(EV_KEY, BTN_TOUCH, 1);
	emit_event(EV_SYN, SYN_REPORT, 0);
}

static void finger_move(int x, int y)
{
	emit_event(EV_ABS, ABS_MT_SLOT, 0);
	position(x, y);
	emit_event(EV_SYN, SYN_REPORT, 0);
}

static void finger_up(void)
{
	emit_event(EV_ABS, ABS_MT_SLOT, 0);
	emit_event(EV_ABS, ABS_MT_TRACKING_ID, -1);
	emit_event(EV_KEY, BTN_TOUCH, 0);
	emit_event(EV_SYN, SYN_REPORT, 0);
}

static void command(const char *line)
{
	int x, y;
	const struct timespec hold = { 0, 80 * 1000 * 1000 };

	if (sscanf(line, "tap %d %d", &x, &y) == 2) {
		finger_down(x, y);
		nanosleep(&hold, NULL);
		finger_up();
	} else if (sscanf(line, "down %d %d", &x, &y) == 2) {
		finger_down(x, y);
	} else if (sscanf(line, "move %d %d", &x, &y) == 2) {
		finger_move(x, y);
	} else if (strncmp(line, "up", 2) == 0) {
		finger_up();
	} else {
		fprintf(stderr, "goodix-ts: unknown command: %s", line);
	}
}

int main(int argc, char **argv)
{
	struct uinput_setup setup;
	char line[128];

	if (argc != 4) {
		fprintf(stderr, "usage: goodix-ts WIDTH HEIGHT FIFO\n");
		return 2;
	}
	uinput = open("/dev/uinput", O_WRONLY | O_CLOEXEC);
	if (uinput < 0) {
		perror("goodix-ts: /dev/uinput");
		return 1;
	}
	ioctl(uinput, UI_SET_EVBIT, EV_KEY);
	ioctl(uinput, UI_SET_KEYBIT, BTN_TOUCH);
	ioctl(uinput, UI_SET_EVBIT, EV_ABS);
	ioctl(uinput, UI_SET_PROPBIT, INPUT_PROP_DIRECT);
	abs_axis(ABS_X, atoi(argv[1]) - 1);
	abs_axis(ABS_Y, atoi(argv[2]) - 1);
	abs_axis(ABS_MT_SLOT, 9);
	abs_axis(ABS_MT_TRACKING_ID, 0xffff);
	abs_axis(ABS_MT_POSITION_X, atoi(argv[1]) - 1);
	abs_axis(ABS_MT_POSITION_Y, atoi(argv[2]) - 1);

	memset(&setup, 0, sizeof setup);
	setup.id.bustype = BUS_I2C;
	setup.id.vendor = 0x0416;
	setup.id.product = 0x038f;
	strcpy(setup.name, "goodix-ts");
	if (ioctl(uinput, UI_DEV_SETUP, &setup) < 0 || ioctl(uinput, UI_DEV_CREATE) < 0) {
		perror("goodix-ts: create");
		return 1;
	}

	unlink(argv[3]);
	if (mkfifo(argv[3], 0600) < 0) {
		perror("goodix-ts: mkfifo");
		return 1;
	}
	for (;;) {
		// Reopened after each writer: a FIFO reads end-of-file when its
		// last writer closes.
		FILE *fifo = fopen(argv[3], "r");

		if (!fifo) {
			perror("goodix-ts: fifo");
			return 1;
		}
		while (fgets(line, sizeof line, fifo))
			command(line);
		fclose(fifo);
	}
}
